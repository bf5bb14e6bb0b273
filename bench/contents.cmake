# The contents window over the largest catalogue (offscreen).
tomevox_add_benchmark(contents_bench SOURCES contents_bench.cpp LIBS catalog_app platform_testing)
