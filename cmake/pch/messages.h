// Precompiled for the layers that handle protocol messages and JSON.
#pragma once

#include <google/protobuf/generated_message_reflection.h>
#include <google/protobuf/map_entry.h>
#include <google/protobuf/map_field_inl.h>
#include <google/protobuf/message.h>
#include <google/protobuf/repeated_field.h>

// The JSON library with its checked reading of numbers, which has to be in here: precompiling instantiates
// the library's templates.
#include "engine/core/json.h"
#include "standard.h"
