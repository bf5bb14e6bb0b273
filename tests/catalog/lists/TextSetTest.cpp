/*
 * Checks that a set reports a text as new only the first time, while thousands of texts go in.
 */
#include "catalog/lists/TextSet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using catalog::detail::TextSet;

TEST(TextSet, TellsNewTextsFromSeenOnesWhileItGrows) {
  TextSet set(1);
  // The explicit lengths keep the zero byte inside, so two of these texts differ only after it.
  std::vector<std::string> texts = {"", std::string("a\0b", 3), std::string("a\0c", 3), "Smith", "smith", "Smith "};
  for (int i = 0; i < 5000; ++i) texts.push_back("Author " + std::to_string(i));
  for (const std::string& t : texts) EXPECT_TRUE(set.insert(t)) << t;
  for (const std::string& t : texts) EXPECT_FALSE(set.insert(std::string(t))) << t;
}
