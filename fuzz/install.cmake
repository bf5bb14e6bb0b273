tomevox_add_fuzzer(files_dat_fuzz SOURCES files_dat_fuzz.cpp LIBS install_core
  SEEDS ${PROJECT_SOURCE_DIR}/tests/install/data/filelists SECONDS 30)
