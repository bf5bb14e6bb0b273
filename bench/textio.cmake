# Text export and import: the helper the comparison with sqlite3 (compare-sqlite-textio) uses.
add_executable(textio_tool textio_tool.cpp)
target_link_libraries(textio_tool PRIVATE catalog_textio)
