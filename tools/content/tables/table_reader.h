// Fills a table's message from its source: the message's JSON form with the shorthands of docs/content.md.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "content/pictures/picture_library.h"
#include "content/tables/cross_references.h"
#include "protocol/message.h"

namespace google::protobuf {
class Descriptor;
class FieldDescriptor;
}  // namespace google::protobuf

namespace Tindra::Content {

class TableReader final {
public:
    TableReader(std::string file, const PictureLibrary& library, CrossReferences& references)
        : _file(std::move(file)), _library(library), _references(references) {}

    // Throws ContentError.
    void Read(const nlohmann::json& source, Orvane::ProtoMessage& table);

private:
    using Json = nlohmann::json;
    using Descriptor = google::protobuf::Descriptor;
    using Field = google::protobuf::FieldDescriptor;

    // Each answers its source without shorthands. `where` is the way to it from the top of the file.
    Json ExpandMessage(const Json& source, const Descriptor& type, const std::string& where);
    Json ExpandField(const Json& source, const Field& field, const std::string& where);
    Json ExpandValue(const Json& source, const Field& field, const std::string& where);
    Json ExpandPayload(const Json& source, const std::string& where);
    std::string Resolve(const std::string& text, const std::string& where);

    Json RepeatForEachPicture(const Json& items, bool hasOrder) const;

    std::string _file;
    const PictureLibrary& _library;
    CrossReferences& _references;
};

// "cons_hint,3,cons_wand,1" as the JSON form of a reward or a price. Throws std::invalid_argument.
nlohmann::json ParseRewardText(const std::string& text);

}  // namespace Tindra::Content
