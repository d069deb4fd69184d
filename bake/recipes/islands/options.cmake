set(LIBRARIES kit_layout Threads::Threads)
set(INPUTS ${PROJECT_SOURCE_DIR}/content/templates/world_layout.yaml)
