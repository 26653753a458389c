// The parts of the configuration that follow from the picture recipes.
#pragma once

#include "config_game/config_categories_catalog.pb.h"
#include "config_game/config_matches_catalog.pb.h"
#include "config_game/config_packs.pb.h"
#include "config_game/config_token_types.pb.h"
#include "content/pictures/picture_outputs.h"
#include "protocol/namespaces.h"

namespace Tindra::Content {

MSConfigGame::ConfigMatchTypes MakeCatalogue(const PictureLibrary& library, const CutPictures& pictures);

MSConfigGame::ExternalCategoryType MakeCategoryList(const PictureLibrary& library, const std::string& name);

void AddPictureTokens(const PictureLibrary& library, MSConfigGame::ConfigTokenTypes& tokens);

// Points each category at its list, and drops those that have no pictures.
void CompleteCategories(const PictureLibrary& library, MSConfigGame::ConfigCategoriesTypes& categories);

// A pack without pictures would hand out its reward at once.
void DropEmptyPacks(MSConfigGame::ConfigPackTypes& packs);

}  // namespace Tindra::Content
