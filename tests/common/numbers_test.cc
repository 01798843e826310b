#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <random>
#include <string>

#include "common/text.h"

namespace {

TEST(RoundNumberTest, HalvesGoAwayFromZero) {
  struct Case {
    double v;
    int places;
    double rounded;
  } cases[] = {
      {2.675, 2, 2.68},
      {-2.5, 0, -3},
      {2.5, 0, 3},
      {2.4999, 0, 2},
      {1234, -2, 1200},
      {1250, -2, 1300},
      {-1250, -2, -1300},
      {1.005, 2, 1.01},
      {0.125, 2, 0.13},
      {-0.125, 2, -0.13},
      {12.34, 1, 12.3},
      {12.35, 1, 12.4},
      {0, 2, 0},
      {1e15 + 0.5, 0, 1e15 + 1},
      {80, 2, 80},
      {0.004, 2, 0},
      {0.005, 2, 0.01},
      {149, -2, 100},
      {150, -2, 200},
      {0.4999999, 0, 0},
      {1.0049999, 2, 1},
      {-12.344999999, 2, -12.34},
      {2.499999999, 0, 2},
      {1249.9999, -2, 1200},
      {256.025, 2, 256.03},
      {-256.025, 2, -256.03},
      {98765.435, 2, 98765.44},
      {1234567.125, 2, 1234567.13},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(RoundNumber(c.v, c.places), c.rounded) << c.v << " " << c.places;
  }
  EXPECT_EQ(RoundNumber(7.5), 8);
}

// Every number of places rounds at its own decimal place: written in units u of the last kept
// place (u = 10^-places), 1.5u rounds to 2u, 12.5u to 13u, 1.4u to 1u and 0.4u to 0, each
// sign alike. Up to 22 places either way the result is the double nearest the decimal, bit
// for bit (those powers of ten are exact doubles); beyond, within a few units in the last bit.
TEST(RoundNumberTest, ScalesAreThePowersOfTen) {
  const struct {
    const char* given;
    const char* rounded;
  } cases[] = {
      {"1.5", "2"}, {"-1.5", "-2"}, {"12.5", "13"}, {"-12.5", "-13"},
      {"1.4", "1"}, {"-1.4", "-1"}, {"0.4", "0"},   {"99.5", "100"},
  };
  for (int places = -25; places <= 25; ++places) {
    const std::string unit = "e" + std::to_string(-places);
    for (const auto& c : cases) {
      const double v = std::stod(c.given + unit);
      const double expected = std::stod(c.rounded + unit);
      if (std::abs(places) <= 22) {
        EXPECT_EQ(RoundNumber(v, places), expected) << c.given << unit << " to " << places;
      } else {
        EXPECT_DOUBLE_EQ(RoundNumber(v, places), expected) << c.given << unit << " to " << places;
      }
    }
  }
}

// The decimal text rounded half away from zero at places (which lie inside its digits), as
// "<digits>e<-places>"; *half tells whether what was cut off was exactly a half.
std::string RoundDecimalText(const std::string& text, int places, bool* half) {
  const bool negative = text[0] == '-';
  const std::string t = negative ? text.substr(1) : text;
  const size_t point = t.find('.');
  std::string digits = t.substr(0, point) + t.substr(point + 1);
  const size_t kept = point + places;
  const std::string cut = digits.substr(kept);
  *half = cut[0] == '5' && cut.find_first_not_of('0', 1) == std::string::npos;
  digits.resize(kept);
  bool carry = cut[0] >= '5';
  for (size_t i = kept; carry && i > 0; --i) {
    carry = digits[i - 1] == '9';
    digits[i - 1] = carry ? '0' : static_cast<char>(digits[i - 1] + 1);
  }
  if (carry) digits.insert(0, "1");
  return (negative ? "-" : "") + (digits.empty() ? "0" : digits) + "e" + std::to_string(-places);
}

// Amounts as a clerk types them, with 1 to 9 whole digits and 1 to 6 decimals, round to the
// double nearest their decimal rounding at every place inside their digits, bit for bit;
// exact halves go away from zero too, though the stored double of a half may lie a hair below
// it (256.025 is stored as 256.02499999999998).
TEST(RoundNumberTest, TypedDecimalsRoundAsWritten) {
  std::mt19937_64 random(11);
  int halves = 0;
  for (int i = 0; i < 20000; ++i) {
    const int whole = 1 + static_cast<int>(random() % 9);
    const int decimals = 1 + static_cast<int>(random() % 6);
    std::string digits;
    for (int k = 0; k < whole + decimals; ++k) digits += static_cast<char>('0' + random() % 10);
    const std::string text =
        (random() % 2 ? "-" : "") + digits.substr(0, whole) + "." + digits.substr(whole);
    const int places = static_cast<int>(random() % decimals) - static_cast<int>(random() % whole);
    bool half = false;
    const std::string rounded = RoundDecimalText(text, places, &half);
    ASSERT_EQ(RoundNumber(std::stod(text), places), std::stod(rounded))
        << text << " to " << places << " places";
    halves += half;
  }
  EXPECT_GT(halves, 200);
}

// Every half cent a statement can meet, from 0.005 to 9,999,999.995 (every 7th cent of them),
// goes up to the next cent, whatever its magnitude.
TEST(RoundNumberTest, HalfCentsGoUpAtEveryMagnitude) {
  char text[32];
  int wrong = 0;
  for (long cents = 0; cents < 1'000'000'000; cents += 7 + cents / 1000) {
    std::snprintf(text, sizeof text, "%ld.%02ld5", cents / 100, cents % 100);
    const double half = std::strtod(text, nullptr);
    std::snprintf(text, sizeof text, "%ld.%02ld", (cents + 1) / 100, (cents + 1) % 100);
    const double up = std::strtod(text, nullptr);
    if (RoundNumber(half, 2) != up || RoundNumber(-half, 2) != -up) {
      if (++wrong <= 5)
        ADD_FAILURE() << std::setprecision(17) << half << " gave " << RoundNumber(half, 2);
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(RoundNumberTest, SpecialValuesPassThrough) {
  EXPECT_TRUE(std::signbit(RoundNumber(-0.0, 2)));
  EXPECT_TRUE(std::isnan(RoundNumber(std::nan(""), 2)));
  EXPECT_EQ(RoundNumber(-INFINITY, 2), -INFINITY);
  EXPECT_TRUE(std::signbit(RoundNumber(-0.001, 2)));
}

TEST(MoneyTextTest, Amounts) {
  struct Case {
    double amount;
    std::string text;
  } cases[] = {
      {10.5, "壹拾元零伍角整"},
      {100000, "壹拾万元整"},
      {1.05, "壹元零伍分"},
      {0.5, "伍角整"},
      {100001, "壹拾万零壹元整"},
      {2345.67, "贰仟叁佰肆拾伍元陆角柒分"},
      {100000000, "壹亿元整"},
      {0, "零"},
      {0.004, "零"},
      {0.005, "壹分"},
      {10, "壹拾元整"},
      {1e13, "溢出"},
      {9999999999999.99, "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分"},
      {1234.5, "壹仟贰佰叁拾肆元伍角整"},
      {1000.5, "壹仟元零伍角整"},
      {0.01, "壹分"},
      {1.1, "壹元壹角整"},
      {2.675, "贰元陆角捌分"},
      {10000, "壹万元整"},
      {1010000, "壹佰零壹万元整"},
      {120000000, "壹亿贰仟万元整"},
      {100010000, "壹亿零壹万元整"},
      {1000000000000, "壹万亿元整"},
      {-10.5, "壹拾元零伍角整"},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberToMoneyText(c.amount), c.text) << c.amount;
}

TEST(MoneyTextTest, PlainDigitsAndBadAmounts) {
  EXPECT_EQ(NumberToMoneyText(2345.67, true), "二千三百四十五元六角七分");
  EXPECT_EQ(NumberToMoneyText(100000000, true), "一亿元整");
  EXPECT_EQ(NumberToMoneyText(std::nan("")), "溢出");
  EXPECT_EQ(NumberToMoneyText(INFINITY), "溢出");
  EXPECT_EQ(NumberToMoneyText(std::numeric_limits<double>::max()), "溢出");
}

}  // namespace
