tomevox_add_fuzzer(report_template_fuzz SOURCES report_template_fuzz.cpp LIBS catalog_report
  SEEDS ${CMAKE_CURRENT_SOURCE_DIR}/seeds/report SECONDS 30)
