# The Search command over the largest catalogue, from both windows.
tomevox_add_benchmark(details_search_bench SOURCES details_search.cpp LIBS catalog_details_core)
