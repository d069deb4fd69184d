set(LIBRARIES kit_layout)
set(INPUTS ${PROJECT_SOURCE_DIR}/content/templates/world_layout.yaml)
