tomevox_add_fuzzer(list_file_fuzz SOURCES list_file_fuzz.cpp LIBS catalog_lists
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/seeds/lists SECONDS 30)
