find_file(NATION_LIST iso_3166-1.json PATHS /usr/share PATH_SUFFIXES iso-codes/json REQUIRED)
find_path(FLAG_FOLDER zw.png PATHS /usr/share PATH_SUFFIXES iso-flags-png-320x240 REQUIRED)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/nations.cpp
    PROPERTY COMPILE_DEFINITIONS NATION_LIST="${NATION_LIST}" FLAG_FOLDER="${FLAG_FOLDER}")

set(LIBRARIES nlohmann_json::nlohmann_json)
file(GLOB INPUTS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/languages/*)
