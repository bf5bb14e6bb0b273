tomevox_add_fuzzer(color_file_fuzz SOURCES color_file_fuzz.cpp LIBS catalog_colors
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/seeds/colors SECONDS 30)
tomevox_add_fuzzer(color_template_file_fuzz SOURCES color_template_file_fuzz.cpp LIBS catalog_colors
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/seeds/color_templates SECONDS 30)
