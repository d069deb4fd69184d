/*
 * Checks the mesh builders, the painter and the recipe output by results that can be measured:
 * enclosed volume, painted area and the files left in a folder. The shape and painter tests run
 * tables of cases against areas and volumes worked out by hand, with a small tolerance for facets
 * and soft edges.
 */
#include "bake/toolkit/toolkit.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bake {
namespace {

/// Positive only if the triangles face outward.
float volume(const Mesh& mesh) {
    // Adds the signed tetrahedra between the origin and the triangles. Those on the near side
    // count negative, so a closed mesh gives the same sum wherever it stands.
    float sum = 0;
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return mesh.vertices[mesh.indices[i + k]]; };
        const Vec3 facing =
            glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_GT(glm::dot(facing, corner(0).normal), 0) << "a normal disagrees with its triangle";
        sum += glm::dot(corner(0).position, facing) / 6;
    }
    return sum;
}

// Adds up alpha, so a pixel that is half covered counts as half.
float coveredArea(const Image& image) {
    float sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) sum += image.at(x, y).a;
    }
    return sum;
}

TEST(Shapes, AreClosedAndFaceOutward) {
    // An L of area 3: a square of 4 without one corner of 1. Extruded by 2 it holds 6.
    const Outline ell{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
    const struct {
        const char* name;
        Mesh mesh;
        float volume;
    } cases[] = {
        {"box", box({1, 2, 3}), 6},
        {"mirrored box", box({1, 2, 3}).move({5, 0, 0}).mirrorX(), 6},
        {"upright beam", beam({1, 0, 1}, {1, 4, 1}, {1, 2}), 8},
        {"cone", cone({0, 3, 0}, {0, 0, 0}, 1, 0, 64), 3.14f},
        {"sphere", sphere(1, 64), 4.19f},
        {"concave extrusion", extrude(ell, 2), 6},
        {"pipe", pipe({{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, 1, 64), 6.28f},
        {"wing", wing({{{0, 0, 0}, {0, 0, 1}, 0.1f}, {{-10, 0, 0}, {-10, 0, 1}, 0.1f}}, 16), 0.68f},
    };
    // Flat facets cut a little off round shapes, which the 2% allows for.
    for (const auto& shape : cases) {
        SCOPED_TRACE(shape.name);
        EXPECT_NEAR(volume(shape.mesh), shape.volume, shape.volume * 0.02f);
    }
}

TEST(Painter, CoversTheAreaOfItsShapes) {
    const Color ink = colors::kWhite;
    const struct {
        const char* name;
        std::function<void(Painter)> draw;
        float area;
    } cases[] = {
        {"between pixels",
         [&](Painter p) {
             p.rectangle({1.25f, 1.5f, 10.5f, 4}, ink);
         },
         42},
        {"over the edge",
         [&](Painter p) {
             // Only the 64 columns and the last 4 rows lie on the image: 256.
             p.rectangle({-10, 60, 100, 100}, ink);
         },
         256},
        {"ring",
         [&](Painter p) {
             p.ring({32, 32}, 20, 2, ink);
         },
         251.3f},
        {"path over itself",
         [&](Painter p) {
             // The way back covers the same pixels and must not count twice: 40 * 4 for the line,
             // and 12.6 for two round ends of radius 2.
             p.path({{10, 10}, {50, 10}, {20, 10}}, 4, ink);
         },
         172.6f},
        {"clipped",
         [&](Painter p) {
             // The unit circle becomes one of radius 16 about a corner of the square, and clipping
             // leaves a quarter of it: 201.
             p.within({8, 8, 16, 16}, {0, 1, 1, -1}).circle({0, 0}, 1, ink);
         },
         201},
    };
    for (const auto& shape : cases) {
        Image image(64, 64);
        shape.draw(Painter(image));
        EXPECT_NEAR(coveredArea(decodePng(encodePng(image))), shape.area, shape.area * 0.01f) << shape.name;
    }
}

TEST(Output, RemovesWhatARecipeNoLongerWrites) {
    // The process id keeps test runs at the same time out of each other's folder.
    const std::string folder = testing::TempDir() + "coldstart-bake-" + std::to_string(getpid());
    const auto run = [&](const std::string& recipe, const std::vector<std::string>& paths) {
        Output output(folder, folder + "/data");
        for (const std::string& path : paths) output.write(path, "bytes");
        output.finish(folder + "/" + recipe);
    };
    run("first", {"a/kept", "a/dropped"});
    run("second", {"a/other"});
    // The second run of "first" leaves out a/dropped, which has to go, while a/other belongs to
    // "second" and has to stay.
    run("first", {"a/kept"});
    EXPECT_EQ(listFiles(folder + "/data"), (std::vector<std::string>{"a/kept", "a/other"}));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace bake
