/*
 * Checks the string helpers for store product ids: building a full id from the application
 * identifier, taking the name back out of an id, and deleting a substring wherever it occurs.
 */
#include "platform/product_id.h"

#include <gtest/gtest.h>

#include "platform/platform_settings.h"

namespace {

using Tessera::PlatformSettings;
using Tessera::ScopedPlatformSettings;

TEST(ProductIdTest, PurchaseIdIsTheIdentifierUpToItsLastDotAndTheName) {
  struct Case {
    const char* identifier;
    const char* id;
  };
  // The last segment of the identifier is replaced, not extended. A trailing dot makes that
  // segment empty, so nothing is lost, and without a dot there is no prefix to keep.
  const Case cases[] = {
      {"com.example.tessera", "com.example.coin525"},
      {"com.example.tessera.", "com.example.tessera.coin525"},
      {"tessera", "coin525"},
      {"", "coin525"},
  };
  for (const Case& c : cases) {
    PlatformSettings changed;
    changed.applicationIdentifier = c.identifier;
    ScopedPlatformSettings settings(changed);
    EXPECT_EQ(Tessera::ProductIdFor("coin525"), c.id) << c.identifier;
  }
}

TEST(ProductIdTest, ProductNameIsTheTextAfterTheLastDot) {
  EXPECT_EQ(Tessera::ProductNameOf("com.example.coin525"), "coin525");
  EXPECT_EQ(Tessera::ProductNameOf("coin525"), "coin525");
  EXPECT_EQ(Tessera::ProductNameOf("com.example."), "");
  EXPECT_EQ(Tessera::ProductNameOf(""), "");
}

TEST(ProductIdTest, RemoveEveryScansOnceFromTheLeft) {
  EXPECT_EQ(Tessera::RemoveEvery("p.gift3", "p."), "gift3");
  EXPECT_EQ(Tessera::RemoveEvery("p.p.gift3p.", "p."), "gift3");
  EXPECT_EQ(Tessera::RemoveEvery("pp..gift", "p."), "p.gift");  // what the removal joins stays
  // An empty pattern must return the text unchanged, since a plain search for it matches at every
  // position and would never move on.
  EXPECT_EQ(Tessera::RemoveEvery("gift3", ""), "gift3");
  EXPECT_EQ(Tessera::RemoveEvery("", "p."), "");
}

}  // namespace
