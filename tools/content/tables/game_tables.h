// Every configuration table: read from its source, checked against the rest, and written as the game ships
// it.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "content/pictures/picture_outputs.h"
#include "protocol/message.h"

namespace Tindra::Content {

class CrossReferences;
class Translations;
struct LevelRecipe;

class GameTables final {
public:
    // Throws ContentError.
    GameTables(const std::filesystem::path& folder, const PictureLibrary& library,
               const Translations& translations);
    ~GameTables();

    // Throws ContentError.
    void CheckHiddenPets(const std::vector<LevelRecipe>& levels) const;

    // With the picture catalogue, which has no source of its own, and the categories' lists.
    void Write(const CutPictures& pictures, OutputTree& output) const;

private:
    template <class Table>
    Table& Get() const;

    void ReadSources(CrossReferences& references);
    void NoteTitles(CrossReferences& references) const;
    void CheckNumbering() const;

    std::filesystem::path _folder;
    const PictureLibrary& _library;
    std::map<std::string_view, std::unique_ptr<Orvane::ProtoMessage>> _tables;
};

}  // namespace Tindra::Content
