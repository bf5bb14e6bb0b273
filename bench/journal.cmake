# The session's journal at the largest catalogue.
tomevox_add_benchmark(journal_bench SOURCES journal_bench.cpp LIBS catalog_session)
