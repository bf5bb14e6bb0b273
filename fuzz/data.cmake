tomevox_add_fuzzer(data_file_fuzz SOURCES data_file_fuzz.cpp LIBS catalog_data
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/seeds/data SECONDS 30)
