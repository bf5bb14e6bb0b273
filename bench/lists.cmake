tomevox_add_benchmark(lists_merge_bench SOURCES lists_merge.cpp LIBS catalog_lists)
tomevox_add_benchmark(filters_bench SOURCES filters_bench.cpp LIBS catalog_lists)
# The Filters, Lists and details windows with full pick lists (offscreen).
tomevox_add_benchmark(list_dialogs_bench SOURCES list_dialogs_bench.cpp LIBS catalog_app platform_testing Qt6::Widgets)
