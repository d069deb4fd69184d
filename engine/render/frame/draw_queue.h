#pragma once

#include <vector>

#include "engine/render/frame/stage.h"
#include "engine/render/material.h"

namespace engine {

/// One run of indices with one material.
struct Draw {
    /// nullptr for the queue's loose geometry.
    const Mesh* mesh = nullptr;
    std::uint32_t first = 0, count = 0;
    Mesh::Primitive primitive = Mesh::Primitive::Triangles;
    const Material* material = nullptr;
    /// From the mesh to eye space.
    Mat4 place{1};
    Box box;
    Vec3 glow{0};
    bool receivesShadows = false;
    /// Whether its texture is the atlas of letters.
    bool letters = false;
    /// What it is sorted by.
    float distance = 0;
};

/// What one view draws.
struct DrawQueue {
    void add(Draw draw);
    /// Adds the parts of the entry's mesh, at the level of detail that the view calls for.
    void addMesh(const Stage::MeshEntry& entry, const View& view, const Material& plain);
    /// Opaque draws from near to far, so that hidden pixels are not shaded; blended ones the other way.
    void sort();

    std::vector<Draw> opaque, blended;
    /// Geometry in eye space that is made anew for each view: particles and text.
    std::vector<Vertex> looseVertices;
    std::vector<std::uint32_t> looseIndices;
};

/// The meshes that the view sees: in its frustum, near enough and no smaller than a pixel.
std::vector<const Stage::MeshEntry*> visibleMeshes(const Stage& stage, const View& view);

/// Whether the mesh is near and large enough for the view, in whichever direction it lies.
bool worthDrawing(const Stage::MeshEntry& entry, const Box& box, const View& view);

}  // namespace engine
