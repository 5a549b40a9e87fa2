/*
 * Pins down the JSON exchanged with the native layer. SDKData is written with a fixed set and
 * order of keys. Reading it is lenient about absent and unknown keys but strict about types and
 * ranges, and a refused text gives no record and an error that names the cause or the key. PayData
 * is checked in the writing direction only.
 */
#include "platform/sdk_data.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/msg_info.h"
#include "platform/pay_data.h"

namespace {

using Tessera::PayData;
using Tessera::SDKData;

TEST(SDKDataTest, WritesEveryFieldInOrderWithUnsetTextsAsNull) {
  SDKData data = SDKData::ForInt(Tessera::SDKID::setLevel, 7);
  // The comparison is on the text, so the key order, the explicit nulls and the form 0.0 are all
  // part of the format.
  EXPECT_EQ(data.ToJson().dump(),
            R"({"ID":23,"Resp":0,"intValue":7,"doubleValue":0.0,"stringValue":null,"stringValue2":null})");
  data.stringValue2 = "order-1";
  data.doubleValue = 4.99;
  EXPECT_EQ(data.ToJson().dump(),
            R"({"ID":23,"Resp":0,"intValue":7,"doubleValue":4.99,"stringValue":null,"stringValue2":"order-1"})");
}

TEST(SDKDataTest, ReadsACallbackAndLeavesAbsentKeysAtZeroOrNull) {
  std::string error;
  // 50.0 is accepted for an integer field because it has no fraction, and the unknown key extra is
  // skipped.
  const auto data = SDKData::Parse(R"({"ID":20,"intValue":50.0,"stringValue":"video","extra":[1,2]})", error);
  ASSERT_TRUE(data.has_value()) << error;
  EXPECT_EQ(data->ID, 20);
  EXPECT_EQ(data->intValue, 50);
  EXPECT_EQ(data->Resp, 0);
  EXPECT_EQ(data->doubleValue, 0.0);
  EXPECT_EQ(data->stringValue, "video");
  EXPECT_FALSE(data->stringValue2.has_value());

  // For a text field null means the same as an absent key, and a whole number is fine for a
  // double.
  const auto nulls = SDKData::Parse(R"({"ID":40,"stringValue":null,"doubleValue":3})", error);
  ASSERT_TRUE(nulls.has_value()) << error;
  EXPECT_FALSE(nulls->stringValue.has_value());
  EXPECT_EQ(nulls->doubleValue, 3.0);
}

TEST(SDKDataTest, ReadsTheExtremesOfThe32BitRange) {
  std::string error;
  const auto data = SDKData::Parse(R"({"ID":2147483647,"intValue":-2147483648})", error);
  ASSERT_TRUE(data.has_value()) << error;
  EXPECT_EQ(data->ID, 2147483647);
  EXPECT_EQ(data->intValue, -2147483648);
}

TEST(SDKDataTest, RefusesTextsThatAreNotARecord) {
  struct Case {
    const char* text;
    const char* says;
  };
  // The second column must occur in the error, so a text refused for the wrong reason fails too.
  // 1e30 is valid JSON and fails at the 32-bit range, while 1e400 is too large for a double and is
  // already refused by the JSON parser.
  const Case cases[] = {
      {"", "not JSON"},
      {"{\"ID\":20", "not JSON"},
      {"jsonString", "not JSON"},
      {"[20]", "not a JSON object"},
      {"20", "not a JSON object"},
      {R"({"ID":"20"})", "ID"},
      {R"({"ID":20,"intValue":2147483648})", "intValue"},
      {R"({"ID":20,"intValue":-2147483649})", "intValue"},
      {R"({"ID":20,"intValue":1e30})", "intValue"},
      {R"({"ID":20,"intValue":18446744073709551615})", "intValue"},
      {R"({"ID":20,"intValue":50.5})", "intValue"},
      {R"({"ID":20,"intValue":null})", "intValue"},
      {R"({"ID":20,"Resp":true})", "Resp"},
      {R"({"ID":101,"doubleValue":"4.99"})", "doubleValue"},
      {R"({"ID":101,"doubleValue":1e400})", "not JSON"},
      {R"({"ID":40,"stringValue":525})", "stringValue"},
      {R"({"ID":40,"stringValue2":{"id":1}})", "stringValue2"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(SDKData::Parse(c.text, error).has_value()) << c.text;
    EXPECT_NE(error.find(c.says), std::string::npos) << c.text << " -> " << error;
  }
}

TEST(PayDataTest, WritesThePriceAsTheStoreListsIt) {
  // 1.99f widened to a double would print as 1.9900000095367432, so the price has to be written
  // from the shortest form of the float.
  const PayData data{.productID = "RemoveAD", .coinCount = 200, .payMoney = 1.99f};
  EXPECT_EQ(data.ToJson().dump(), R"({"ID":43,"productID":"RemoveAD","coinCount":200,"source":1,"payMoney":1.99})");
  EXPECT_EQ(PayData{}.ToJson().dump(), R"({"ID":43,"productID":"","coinCount":0,"source":1,"payMoney":0.0})");
}

}  // namespace
