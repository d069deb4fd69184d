set(LIBRARIES kit_scenery)
