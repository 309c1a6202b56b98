/*
 * Runs one art command from the command line: writing sheets or skin pictures, listing lookalike
 * items or timing how long assets take. RunCommand checks the shipped catalogue before it looks at
 * the command, so its errors are printed in every case. The exit code is 0 when both the catalogue
 * and the command succeed, 1 when either fails and 2 when the arguments fit no command.
 */
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "art/ContactSheets.h"
#include "art/SkinPictures.h"
#include "economy/catalogue/ItemCatalogue.h"
#include "economy/catalogue/ItemLooks.h"
#include "economy/catalogue/looks/Drawing.h"
#include "economy/catalogue/looks/LookPainter.h"
#include "economy/catalogue/looks/Thumbprint.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

constexpr const char* Usage = R"(Usage:
  tandix-art sheet DIR       contact sheets of all kinds, and DIR/N.png for each kind N
  tandix-art alike [SHARE]   the pairs of kinds whose pictures differ over less than this share of their area
  tandix-art time            how long the assets of the largest level take to make
  tandix-art skins ASSETS    the pictures of the hammer skins, rendered from their models into that asset folder
)";

/// Prints what is wrong with the catalogue's files.
bool CheckCatalogue() {
    LookPainter painter(DrawingBook::Shipped());
    const std::pair<const char*, std::vector<std::string>> reports[] = {
        {"drawings.txt", DrawingBook::Shipped().errors},
        {"items.txt", ItemCatalogue::Shipped().Errors()},
        {"items.txt", ItemCatalogue::Shipped().FindMissingPictures(painter)},
    };
    bool sound = true;
    // Goes through all the reports even after an error, so one run prints everything there is to
    // correct.
    for (const auto& [file, errors] : reports) {
        for (const std::string& error : errors) fmt::print(stderr, "{}, {}\n", file, error);
        sound = sound && errors.empty();
    }
    return sound;
}

bool WriteSheets(const std::string& folder) {
    if (WriteContactSheets(ItemCatalogue::Shipped(), folder)) return true;
    fmt::print(stderr, "Cannot write to {}\n", folder);
    return false;
}

// Finding a pair counts as failure: the result is true only when no two pictures are alike, which
// makes the command usable as a check.
bool ListAlike(float leastDifference) {
    const std::vector<PairMatchItemConfig>& entries = ItemCatalogue::Shipped().Entries();
    std::vector<Thumbprint> prints(entries.size());
    LookPainter::InParallel(entries.size(), [&](size_t i, LookPainter& painter) {
        // The vector has its full size beforehand and a worker writes only the slot of its own
        // index, so no lock is needed.
        prints[i] = Thumbprint(painter.Paint(entries[i].ItemLook, Thumbprint::PictureSize));
    });
    const auto pairs = Thumbprint::FindAlike(prints, leastDifference);
    for (const auto& [first, second] : pairs) {
        fmt::print("{} {}\n", entries[first].PairMatchItemPrefabName, entries[second].PairMatchItemPrefabName);
    }
    return pairs.empty();
}

// Takes the pool by value because it shuffles and shortens it. The pool must not be empty, as the
// averages divide by its size. The sample is random, so figures vary between runs.
void TimeLevel(const char* title, std::vector<PairMatchItemTypes> pool) {
    constexpr size_t LargestLevelKinds = 144;
    std::ranges::shuffle(pool, std::mt19937(std::random_device()()));
    pool.resize(std::min(pool.size(), LargestLevelKinds));

    // Made anew for each measurement, so the second one does not profit from assets held by the
    // first.
    ItemLooks looks;
    const auto start = std::chrono::steady_clock::now();
    looks.Prepare(pool);
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;

    size_t full = 0;
    size_t light = 0;
    for (const PairMatchItemTypes type : pool) {
        full += looks.Asset(type)->mesh->Data().TriangleCount();
        light += looks.Asset(type)->lightMesh->Data().TriangleCount();
    }
    fmt::print("{} kinds {}: {:.3f} s; {} triangles each, or {} light\n", pool.size(), title, spent.count(),
               full / pool.size(), light / pool.size());
}

bool TimeLevels() {
    std::vector<PairMatchItemTypes> all;
    std::vector<PairMatchItemTypes> starting;
    for (const PairMatchItemConfig& entry : ItemCatalogue::Shipped().Entries()) {
        all.push_back(entry.PairMatchItemType);
        if (entry.PairMatchPack == PairMatchPacks::Default) starting.push_back(entry.PairMatchItemType);
    }
    // Guards the division in TimeLevel. Once this list has an entry, the list of all packs has one
    // too.
    if (starting.empty()) return false;
    TimeLevel("of the Default pack", starting);
    TimeLevel("of all packs", all);
    return true;
}

int RunCommand(const std::vector<std::string>& args) {
    const auto is = [&](std::string_view command, size_t count) { return args.size() == count && args[0] == command; };
    // Stays empty when the argument is no number. An empty optional compares as less than 0, so
    // the range test below rejects it and the usage is shown; 0.2 passes, 0 and 1.5 do not.
    const auto share = is("alike", 2) ? text::ParseFloat(args[1]) : std::nullopt;
    const bool sound = CheckCatalogue();

    bool done = false;
    if (is("sheet", 2)) {
        done = WriteSheets(args[1]);
    } else if (is("alike", 1) || (share > 0 && share <= 1)) {
        done = ListAlike(share.value_or(Thumbprint::LeastDifference));
    } else if (is("skins", 2)) {
        done = WriteSkinPictures(args[1]);
    } else if (is("time", 1)) {
        done = TimeLevels();
    } else {
        fmt::print(stderr, "{}", Usage);
        return 2;
    }
    return sound && done ? 0 : 1;
}

}  // namespace
}  // namespace tandix

int main(int argc, char** argv) {
    return tandix::RunCommand({argv + 1, argv + argc});
}
