/*
 * Checks the shipped catalogue's looks in three ways: the shape of each mesh, the likeness of
 * painted pictures, and which assets ItemLooks holds on to. The shape checks build an ItemAsset
 * from a Look and measure its meshes and hull, while the likeness checks paint a Look to a Bitmap
 * and compare Thumbprints of it. Work over the whole catalogue goes through
 * LookPainter::InParallel, where each job gets a painter and writes to the slot of its own index.
 * Results are judged after that call, in a plain loop.
 */
#include "economy/catalogue/ItemLooks.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <map>

#include "economy/catalogue/ItemCatalogue.h"
#include "economy/catalogue/looks/Drawing.h"
#include "economy/catalogue/looks/LookPainter.h"
#include "economy/catalogue/looks/Thumbprint.h"
#include "player/network/wire/PairMatchItemTypes.h"

namespace tandix {
namespace {

using enum PairMatchItemTypes;

/// Whether every edge is walked as often in one direction as in the other. Vertices at one place count as one.
bool IsClosed(const MeshData& mesh) {
    // Snaps a corner to a grid of 1/4096 unit and packs the three cell numbers into one integer,
    // so that x = 0.5 becomes cell 2048. The packing gives each place its own number as long as
    // the y and z cells stay within -32768 to 32767, which is about 8 units either way.
    const auto placeOf = [&](size_t corner) {
        const glm::i64vec3 cell = glm::round(mesh.vertices[mesh.indices[corner]].position * 4096.0f);
        return (cell.x * 65536 + cell.y) * 65536 + cell.z;
    };
    std::vector<std::array<int64_t, 2>> forwards;
    std::vector<std::array<int64_t, 2>> backwards;
    for (size_t corner = 0; corner < mesh.indices.size(); ++corner) {
        const int64_t from = placeOf(corner);
        // The third corner of a triangle leads back to its first: corners 3, 4 and 5 give the
        // edges 3 to 4, 4 to 5 and 5 to 3.
        const int64_t to = placeOf(corner % 3 == 2 ? corner - 2 : corner + 1);
        // Both lists keep the smaller place first, so two neighbouring triangles that walk 7 to 9
        // and 9 to 7 each leave {7, 9}, one in either list. An edge whose ends fall on one place
        // goes into neither.
        if (from < to) forwards.push_back({from, to});
        if (to < from) backwards.push_back({to, from});
    }
    // Sorting takes away the order of the triangles but keeps repeats, so the comparison also
    // notices an edge that is walked twice one way and once the other.
    std::ranges::sort(forwards);
    std::ranges::sort(backwards);
    return forwards == backwards;
}

/// Negative for a mesh that is inside out.
float Volume(const MeshData& mesh) {
    // Each triangle spans a tetrahedron with the origin, and the dot product is six times its
    // signed volume. Parts outside the mesh cancel out only if the surface is closed, which is why
    // FindFault asks IsClosed first.
    float sixfold = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](size_t offset) { return mesh.vertices[mesh.indices[i + offset]].position; };
        sixfold += glm::dot(corner(0), glm::cross(corner(1), corner(2)));
    }
    return sixfold / 6;
}

// Gives the first fault as text, or an empty text if there is none, so that a parallel job can
// hand its result back instead of reporting it itself.
std::string FindFault(const ItemAsset& asset) {
    for (const MeshPtr& mesh : {asset.mesh, asset.lightMesh}) {
        if (!IsClosed(mesh->Data())) return "has an open mesh";
        // This also catches a mesh without triangles, which passes IsClosed because two empty
        // lists are equal, and one that is inside out, whose volume is below zero.
        if (Volume(mesh->Data()) < 0.01f) return "has next to no volume";
        const float across = std::max(mesh->Bounds().Size().x, mesh->Bounds().Size().y);
        if (across < 0.7f || across > 1.5f) return "is not about one unit across";
    }
    MeshBounds hull;
    for (const Vec3& point : asset.hull) hull = {glm::min(hull.min, point), glm::max(hull.max, point)};
    // The hull must be more than half as large as the mesh on every axis: a mesh of 1 by 0.8 by
    // 0.4 needs a hull beyond 0.5 by 0.4 by 0.2.
    const bool covers = glm::all(glm::greaterThan(hull.Size(), asset.mesh->Bounds().Size() * 0.5f));
    // Fewer than four points cannot enclose any space, so they get the same message as a small
    // hull.
    return asset.hull.size() >= 4 && covers ? "" : "has a hull that is much smaller than its mesh";
}

TEST(ItemLooks, EveryKindHasClosedMeshesAndAHull) {
    // Paint does not change a shape, so kinds with the same pictures in the same places are checked as one.
    std::map<std::tuple<std::string, std::string, Look::Place>, const PairMatchItemConfig*> byShape;
    for (const PairMatchItemConfig& entry : ItemCatalogue::Shipped().Entries()) {
        const Look& look = entry.ItemLook;
        // A later entry with the same key replaces the earlier one, so a fault is reported under
        // the name of the last kind with that shape. A look without a second picture has an empty
        // name in its key.
        byShape[{look.main.name, look.second ? look.second->name : "", look.place}] = &entry;
    }
    std::vector<const PairMatchItemConfig*> entries;
    for (const auto& [shape, entry] : byShape) entries.push_back(entry);

    // Sized before the jobs start, so that each writes to its own element and the vector never
    // grows under them.
    std::vector<std::string> faults(entries.size());
    LookPainter::InParallel(entries.size(), [&](size_t i, LookPainter& painter) {
        faults[i] = FindFault(ItemAsset::Make(entries[i]->ItemLook, painter));
    });
    for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(faults[i], "") << entries[i]->PairMatchItemPrefabName;
}

TEST(ItemLooks, NoTwoKindsLookAlike) {
    const std::vector<PairMatchItemConfig>& entries = ItemCatalogue::Shipped().Entries();
    std::vector<Thumbprint> prints(entries.size());
    LookPainter::InParallel(entries.size(), [&](size_t i, LookPainter& painter) {
        prints[i] = Thumbprint(painter.Paint(entries[i].ItemLook, Thumbprint::PictureSize));
    });
    // Prints and entries share their indices, so a pair found here leads straight to the two
    // names. Every pair is a failure of its own, and one run lists them all.
    for (const auto& [first, second] : Thumbprint::FindAlike(prints)) {
        ADD_FAILURE() << entries[first].PairMatchItemPrefabName << " looks like "
                      << entries[second].PairMatchItemPrefabName;
    }
}

/// How an item can lie in the tray: turned by quarter turns, or face down (mirrored).
Bitmap Tumbled(const Bitmap& picture, int quarterTurns, bool faceDown) {
    // A single quarter turn swaps the sides, so a picture 3 wide and 2 high needs a bitmap 2 wide
    // and 3 high.
    const bool isSideways = quarterTurns % 2 == 1;
    const int width = isSideways ? picture.Height() : picture.Width();
    const int height = isSideways ? picture.Width() : picture.Height();
    Bitmap turned(width, height);
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Mirroring changes where a pixel is read and turning changes where it is written, so
            // the picture is flipped first and turned afterwards.
            const int fromX = faceDown ? picture.Width() - 1 - x : x;
            int toX = x, toY = y;
            // With a picture 3 wide and 2 high, the pixel at (0, 0) goes to (1, 0) and the one at
            // (2, 1) goes to (0, 2).
            if (quarterTurns == 1) toX = picture.Height() - 1 - y, toY = x;
            if (quarterTurns == 2) toX = picture.Width() - 1 - x, toY = picture.Height() - 1 - y;
            turned.At(toX, toY) = picture.At(fromX, y);
        }
    }
    return turned;
}

TEST(ItemLooks, LettersThatReadAlikeWhenTheyTumbleAreMarked) {
    // An item seen tumbling is taken in at a glance, and no more closely than the strict comparison of `tandix-art
    // alike`.
    constexpr float Strict = 0.25f;
    LookPainter painter(DrawingBook::Shipped());
    const auto paint = [&](const char* text) {
        // The quotes become part of the look, so the row for 6 is parsed as "6" in quotes,
        // followed by red.
        return painter.Paint(Look::Parse(fmt::format("\"{}\" red", text)), Thumbprint::PictureSize * 4);
    };
    // Each row says how the first letter is moved before it is compared with the second one
    // upright: N gets one quarter turn and is then held against Z.
    const struct {
        const char* one;
        const char* other;
        int quarterTurns;
        bool faceDown;
    } Twins[] = {{"6", "9", 2, false}, {"M", "W", 2, false}, {"N", "Z", 1, false}, {"b", "d", 0, true},
                 {"p", "q", 0, true},  {"b", "q", 2, false}, {"d", "p", 2, false}};
    for (const auto& [one, other, quarterTurns, faceDown] : Twins) {
        const Thumbprint tumbled(Tumbled(paint(one), quarterTurns, faceDown));
        EXPECT_FALSE(tumbled.IsLike(Thumbprint(paint(other)), Strict)) << one << " tumbled reads as " << other;
    }
}

TEST(ItemLooks, LikenessGoesByThePictureAndNotByTheRow) {
    LookPainter painter(DrawingBook::Shipped());
    const auto print = [&](std::string_view look) {
        return Thumbprint(painter.Paint(Look::Parse(look), Thumbprint::PictureSize));
    };
    // Different rows may still paint nearly the same picture, as with no colour and red here, or
    // yellow and gold below. Another colour or an added crown has to be enough to part them.
    EXPECT_TRUE(print("🚗").IsLike(print("🚗 red")));
    EXPECT_TRUE(print("mug yellow").IsLike(print("mug gold")));
    EXPECT_FALSE(print("🚗").IsLike(print("🚗 blue")));
    EXPECT_FALSE(print("🐼").IsLike(print("🐼 + 👑 top")));
}

TEST(ItemLooks, KeepsAssetsOnlyForTheKindsInPlay) {
    ItemLooks looks;
    // The repeated Apple and the unknown 9999 add nothing, so four entries make two assets.
    looks.Prepare({Apple, Clock, Apple, PairMatchItemTypes{9999}});
    EXPECT_EQ(looks.AssetCount(), 2);
    // The apple is held by a strong pointer, so an equal address later means the same asset. The
    // clock is held weakly, because a strong pointer would keep it alive and hide its release.
    const ItemAssetPtr apple = looks.Asset(Apple);
    const std::weak_ptr<const ItemAsset> clock = looks.Asset(Clock);

    looks.Prepare({Apple, Banana});
    EXPECT_EQ(looks.Asset(Apple), apple);
    EXPECT_TRUE(clock.expired());

    // A kind that was not prepared is made when asked for and then counted too: Apple, Banana and
    // Energy make the three below.
    EXPECT_TRUE(looks.Asset(Energy)) << "made on the spot";
    EXPECT_FALSE(looks.Asset(PairMatchItemTypes{9999}));
    EXPECT_TRUE(looks.Icon(Cake));
    EXPECT_EQ(looks.AssetCount(), 3) << "an icon needs no mesh";
}

}  // namespace
}  // namespace tandix
