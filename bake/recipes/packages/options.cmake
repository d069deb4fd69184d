# Only the archive code is taken from the engine, so that other changes to it do not rerun the recipe.
add_library(bake_archive OBJECT ${PROJECT_SOURCE_DIR}/engine/store/archive.cpp)
target_link_libraries(bake_archive PUBLIC fmt::fmt PkgConfig::ZIP)

set(LIBRARIES bake_archive)
set(RUNS_LAST ON)
