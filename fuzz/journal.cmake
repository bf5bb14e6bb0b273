tomevox_add_fuzzer(journal_fuzz SOURCES journal_fuzz.cpp LIBS catalog_journal
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/seeds/journal SECONDS 30)
