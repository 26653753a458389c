/*
 * Fills in the configuration that depends on the picture library. MakeCatalogue and
 * MakeCategoryList build messages of their own, while the other functions change tables that were
 * already read. CompleteCategories takes ids and hashes from MakeCategoryList, so the table agrees
 * with a list built later from the same library.
 */
#include "content/tables/derived_tables.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/pipeline/digest.h"
#include "protocol/message.h"

namespace Tindra::Content {
namespace {

constexpr int cFillPaintingMode = 1;

// The game files a picture that it is given under this category, and reports it in analytics.
std::string HomeOf(const PictureRecipe& recipe) {
    // Only the first category counts here, so the order in the recipe matters. MakeCatalogue still
    // adds all of them as tags.
    if (!recipe.categories.empty()) return recipe.categories.front();
    if (recipe.bonus) return "bonus";
    return recipe.daily ? "daily" : "packs";
}

// Keeps the order of the entries that remain.
template <class List, class Predicate>
void EraseIf(List& list, Predicate predicate) {
    list.erase(std::remove_if(list.begin(), list.end(), predicate), list.end());
}

}  // namespace

MSConfigGame::ConfigMatchTypes MakeCatalogue(const PictureLibrary& library, const CutPictures& pictures) {
    MSConfigGame::ConfigMatchTypes catalogue;
    for (const PictureRecipe& recipe : library.Recipes()) {
        const PictureFiles& files = pictures.at(recipe.name);
        MSConfigGame::MatchType& match = *catalogue.add_matchtypes();
        match.set_matchtypeid(recipe.id);
        match.set_tokentypeid(recipe.TokenTypeId());
        // Read after the entry was added, so the first picture gets 1. A recipe inserted in the
        // middle shifts the numbers of those behind it.
        match.set_contentid(catalogue.matchtypes_size());
        match.set_categoryid(HomeOf(recipe));
        for (const std::string& category : recipe.categories) match.add_tags(category);
        match.set_piecescount(files.fragments);
        match.set_updatedat(files.version);
        match.set_dimensions(fmt::format("{}x{}", files.size.x, files.size.y));
        match.set_reviewdimensions(
            match.dimensions());  // Only its proportions count, and previews crop nothing.
        if (recipe.fill) match.set_paintingmode(cFillPaintingMode);
    }
    return catalogue;
}

MSConfigGame::ExternalCategoryType MakeCategoryList(const PictureLibrary& library, const std::string& name) {
    MSConfigGame::ExternalCategoryType list;
    list.set_name(name);
    list.set_categorytypeid(IdFor("category", name));
    // The name "all" asks for the group of that name, and any other for a group below "category/".
    const PictureLibrary::Group group = library.GroupNamed(name == "all" ? name : "category/" + name);
    // Counts down, so the first picture has the highest order: three pictures get 3, 2 and 1.
    std::size_t order = group.size();
    for (const PictureRecipe* recipe : group) {
        auto& entry = *list.add_matches();
        entry.set_matchtypeid(recipe->id);
        entry.set_order(order--);
    }
    // Must come last. The hash covers the id, the name and every entry, but not itself, since the
    // field is still unset when the bytes are taken.
    list.set_hash(IdFor("list", Orvane::MessageToBytes(list)));
    return list;
}

// The ids are the same ones that MakeCatalogue gives to the pictures, so each picture finds its
// token.
void AddPictureTokens(const PictureLibrary& library, MSConfigGame::ConfigTokenTypes& tokens) {
    for (const PictureRecipe& recipe : library.Recipes()) {
        MSConfigGame::TokenType& token = *tokens.add_tokentypes();
        token.set_tokentypeid(recipe.TokenTypeId());
        token.set_category("Match");
    }
}

void CompleteCategories(const PictureLibrary& library, MSConfigGame::ConfigCategoriesTypes& categories) {
    auto& sets = *categories.mutable_categorytypes();
    // Empty sets go first, so the loop below only meets categories that have a list.
    EraseIf(sets, [&](const auto& set) { return MakeCategoryList(library, set.name()).matches().empty(); });
    for (MSConfigGame::CategoryTypeSet& set : sets) {
        const auto list = MakeCategoryList(library, set.name());
        // All variants of a category share one list, and so get the same id and hash.
        for (MSConfigGame::CategoryType& variant : *set.mutable_categorytypeset()) {
            variant.set_categorytypeid(list.categorytypeid());
            variant.set_hash(list.hash());
        }
    }
}

void DropEmptyPacks(MSConfigGame::ConfigPackTypes& packs) {
    EraseIf(*packs.mutable_packtypes(), [](const MSConfigGame::PackTypeSet& set) {
        // One variant with pictures is enough to keep the set, along with its empty variants. A
        // set without variants is dropped too, since all_of holds for an empty range.
        return std::ranges::all_of(set.packtypeset(),
                                   [](const auto& pack) { return pack.matches().empty(); });
    });
}

}  // namespace Tindra::Content
