set(LIBRARIES kit_scenery)
set(INPUTS ${PROJECT_SOURCE_DIR}/content/templates/world_layout.yaml)
