set(LIBRARIES kit_layout)
