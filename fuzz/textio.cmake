tomevox_add_fuzzer(text_import_fuzz SOURCES text_import_fuzz.cpp LIBS catalog_textio
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/seeds/textio SECONDS 30)
