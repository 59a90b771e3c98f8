// The 16 x 16 masks of every object to erase and every decoy of the
// sequence, as the game builds them when each stage starts, cell for cell
// against the masks recorded in ShippedMasks.txt. However the art comes to
// be decoded, uploaded or read, a stroke must clear the same cells. Stages
// newer than the recording are held to a mask of the whole authored-size
// raster, the pixels the masks were first built from (read back whole from
// the texture when art was uploaded at that size), which every stage is
// checked against too. The game runs at 540 x 960, so its art is rasterised
// at half its authored size and the masks come from the decoder's probes.
// RUBOUT_RECORD_MASKS=FILE writes the masks as they are now, to record them anew.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

#include "GameWorld.h"
#include "erasing/ErasingLogic.h"
#include "erasing/EraseMask.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/graphics/Texture.h"
#include "platform/image/ImageDecoder.h"

namespace rubout {
namespace {

// One line per object: its stage, its index, then the rows from the bottom,
// '#' for a cell to erase and '.' for a transparent one.
std::string Describe(const std::string& stage, const ErasingLogic& logic) {
    std::string lines;
    for (std::size_t index = 0; index < logic.Masks().size(); ++index) {
        const EraseMask& mask = *logic.Masks()[index];
        std::string cells;
        for (std::int32_t row = 0; row < EraseMask::Width; ++row) {
            cells += ' ';
            for (std::int32_t column = 0; column < EraseMask::Width; ++column)
                cells += mask.Cell(column, row) == EraseMask::Blue32 ? '#' : '.';
        }
        lines += fmt::format("{} object {}{}\n", stage, index, cells);
    }
    return lines;
}

// The texture's art file rasterised whole at its authored size, bottom row
// first, as a read-back of art uploaded at that size gives it.
std::vector<platform::Color> AuthoredPixels(const platform::Texture& texture) {
    const platform::DecodedImage image =
        platform::ImageDecoder::DecodeFile(texture.SourceFile(), {.rows = platform::RowOrder::BottomFirst});
    std::vector<platform::Color> pixels;
    for (std::size_t at = 0; at < image.rgba.size(); at += 4)
        pixels.push_back({image.rgba[at] / 255.0f, image.rgba[at + 1] / 255.0f, image.rgba[at + 2] / 255.0f,
                          image.rgba[at + 3] / 255.0f});
    return pixels;
}

TEST(ShippedMasks, EveryStagesMasksMatchTheRecordedOnesCellForCell) {
    testing::GameWorld game({.autoplay = true});
    const int stages = testing::GameWorld::SequenceLength();
    std::ifstream sequenceFile(std::filesystem::path(RUBOUT_CONTENT_DIR) / "levels" / "sequence.json");
    const auto sequence = nlohmann::json::parse(sequenceFile).at("levels").get<std::vector<std::string>>();
    int level = 0;
    std::string masks;
    game.Events().OnGameLoaded.Attach(&game, "MaskWatch", [&] {
        game.Events().erasingEvents.OnLevelStarted.Attach(&game, "MaskRecord", [&] {
            if (++level > stages) return;
            const ErasingLogic& logic = *testing::GameWorld::Find<ErasingLogic>();
            masks += Describe(sequence.at(level - 1), logic);
            const auto& objects = game.Data().levelData.ArrayOfErasingSpriteRenderers;
            for (std::size_t index = 0; index < objects.size(); ++index) {
                const platform::Sprite& sprite = *objects[index].Value().GetSprite();
                EXPECT_LT(sprite.GetTexture()->Width(), sprite.GetTexture()->AuthoredWidth()) << "drawn at half size";
                const EraseMask whole = EraseMask::FromSprite(AuthoredPixels(*sprite.GetTexture()), sprite.GetRect());
                EXPECT_EQ(whole.Cells(), logic.Masks()[index]->Cells()) << sequence.at(level - 1) << " object " << index;
            }
        });
    });
    for (int frame = 0; frame < 3000 * stages && level < stages; ++frame) game.Frame();
    ASSERT_EQ(level, stages);

    if (const char* record = std::getenv("RUBOUT_RECORD_MASKS")) std::ofstream(record) << masks;
    // Keyed by stage and object: stages added since the recording are new to
    // it and named below; every recorded one still shipped must match.
    const auto byObject = [](std::istream& in) {
        std::map<std::string, std::string> cellsOf;
        for (std::string line; std::getline(in, line);) {
            std::istringstream fields(line);
            std::string stage, word, index;
            if (!(fields >> stage >> word >> index)) continue;
            std::string cells;
            std::getline(fields, cells);
            cellsOf[stage + " object " + index] = cells;
        }
        return cellsOf;
    };
    std::ifstream in(RUBOUT_TESTS_DIR "/app/ShippedMasks.txt");
    ASSERT_TRUE(in) << "no recorded masks";
    std::istringstream built(masks);
    const auto recorded = byObject(in), now = byObject(built);
    int compared = 0;
    for (const auto& [object, cells] : now) {
        const auto found = recorded.find(object);
        if (found == recorded.end()) {
            std::cout << object << " is not recorded yet\n";
            continue;
        }
        EXPECT_EQ(cells, found->second) << object;
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

}  // namespace
}  // namespace rubout
