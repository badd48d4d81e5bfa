// Edge-coupled pairs in veltramond-batch: which rows are pairs, the pair
// columns and where they stay empty, relations the printed results must
// keep, syntheses that meet their targets again, and the failed statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/batch_run_fixture.h"

namespace veltramond::batch {
namespace {

using namespace testing;

// The single strip's columns, as a run without pair columns writes them,
// then the pair's.
const std::string kSingleStripHeader =
    "er,h1_in,h2_in,t_in,f_ghz,tand,sigma_s_per_m,roughness_uin,z_ohm,w_in,w_over_h1,zo_ohm,ef,"
    "zof_ohm,eff,loss_conductor_db_per_in,loss_dielectric_db_per_in,loss_radiation_db_per_in,"
    "loss_total_db_per_in,q_unloaded,wavelength_in,te_cutoff_ghz,tm_cutoff_ghz,sens_h2,sens_w,"
    "sens_h1,sens_t,sens_er";
const std::string kPairHeader =
    "s_in,zdiff_target_ohm,zeven_target_ohm,zodd_target_ohm,zo_even_ohm,zo_odd_ohm,ef_even,ef_odd,"
    "zof_even_ohm,"
    "zof_odd_ohm,eff_even,eff_odd,z_diff_ohm,z_common_ohm,coupling_db,zf_diff_ohm,zf_common_ohm,"
    "loss_conductor_even_db_per_in,loss_dielectric_even_db_per_in,loss_total_even_db_per_in,"
    "loss_conductor_odd_db_per_in,loss_dielectric_odd_db_per_in,loss_total_odd_db_per_in";
constexpr std::size_t kSingleStripCells = 28;                    // without the status
constexpr std::size_t kFirstResult = 10;                         // w_over_h1
constexpr std::size_t kFirstPairResult = kSingleStripCells + 4;  // zo_even_ohm

double number(const Rows& rows, std::size_t row, const std::string& name) {
  const std::string& text = cellNamed(rows, row, name);
  EXPECT_NE(text, "") << name;
  return static_cast<double>(cellValue(text));
}

// FR-4 (Er 4.4, 0.0062 inch, 1 oz copper, tan d 0.02) at 5 GHz.
const std::string kFr4 = "4.4,0.0062,0.0014,5,0.02,";

TEST(BatchPairs, AnyPairColumnAddsThePairColumnsAfterTheSingleStripsOnes) {
  for (const char* header :
       {"er,h1,t,f,tand,w,s", "er,h1,t,f,tand,w,zdiff", "er,h1,f,zeven,zodd", "er,h1,f,w,zodd"}) {
    const auto run = runBatchOn(std::string(header) + "\n");
    EXPECT_EQ(run.out, kSingleStripHeader + "," + kPairHeader + ",notes,status\r\n") << header;
  }
  // without them the output is the single strip's alone
  EXPECT_EQ(runBatchOn("er,h1,w,f\n").out, kSingleStripHeader + ",notes,status\r\n");
}

TEST(BatchPairs, PairAndSingleStripRowsLeaveEachOthersResultsEmpty) {
  const auto run = runBatchOn("er,h1,t,f,tand,w,s,z\n" + kFr4 + "0.008,0.006,\n" + kFr4 +
                              "0.008,,\n" + kFr4 + ",,50\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 4u);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), kSingleStripCells + 25) << r;  // the pair's 23, notes, status
    EXPECT_EQ(rows[r].back(), "ok");
    EXPECT_NE(cellNamed(rows, r, "w_in"), "");  // each strip's width, of either kind
  }
  // the mode cutoffs are either kind's
  const auto shared = [&](std::size_t i) {
    return rows[0][i] == "te_cutoff_ghz" || rows[0][i] == "tm_cutoff_ghz";
  };
  // the pair: its own results, none of the single strip's
  for (std::size_t i = kFirstResult; i < kSingleStripCells; ++i) {
    EXPECT_EQ(rows[1][i] == "", !shared(i)) << rows[0][i];
  }
  for (std::size_t i = kFirstPairResult; i + 2 < rows[1].size(); ++i) EXPECT_NE(rows[1][i], "");
  EXPECT_EQ(cellNamed(rows, 1, "s_in"), "0.006");
  // the single strips, analysed and synthesised: the other way round
  for (std::size_t r = 2; r <= 3; ++r) {
    for (std::size_t i = kFirstResult; i < kSingleStripCells; ++i) EXPECT_NE(rows[r][i], "");
    for (std::size_t i = kSingleStripCells; i + 2 < rows[r].size(); ++i) EXPECT_EQ(rows[r][i], "");
  }
}

// Relations of the printed values: the differential impedance is twice the
// odd-mode one, the common-mode half the even-mode one (both exact in
// binary), the coupling that of the printed impedances, and the odd mode
// below the even one.
TEST(BatchPairs, DerivedImpedancesAndCouplingFollowFromTheModeImpedancesPrinted) {
  const auto run =
      runBatchOn("er,h1,t,f,tand,w,s\n" + kFr4 + "0.008,0.006\n" + kFr4 + "0.004,0.02\n" +
                 "9.8,0.025,0,10,0.0002,0.025,0.005\n2.2,0.01,0.0007,0,0,0.03,0.01\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 5u);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    const float zoEven = cellValue(cellNamed(rows, r, "zo_even_ohm"));
    const float zoOdd = cellValue(cellNamed(rows, r, "zo_odd_ohm"));
    EXPECT_EQ(cellValue(cellNamed(rows, r, "z_diff_ohm")), 2.0f * zoOdd);
    EXPECT_EQ(cellValue(cellNamed(rows, r, "z_common_ohm")), zoEven / 2.0f);
    EXPECT_EQ(cellValue(cellNamed(rows, r, "zf_diff_ohm")),
              2.0f * cellValue(cellNamed(rows, r, "zof_odd_ohm")));
    EXPECT_EQ(cellValue(cellNamed(rows, r, "zf_common_ohm")),
              cellValue(cellNamed(rows, r, "zof_even_ohm")) / 2.0f);
    EXPECT_LT(zoOdd, zoEven);
    const double ze = static_cast<double>(zoEven);
    const double zo = static_cast<double>(zoOdd);
    const double coupling = 20.0 * std::log10((ze - zo) / (ze + zo));
    EXPECT_NEAR(number(rows, r, "coupling_db"), coupling, 1e-3);
    // more of the odd mode's field lies in the air of the gap
    EXPECT_LT(number(rows, r, "ef_odd"), number(rows, r, "ef_even"));
    for (const char* mode : {"even", "odd"}) {
      const std::string m = mode;
      EXPECT_NEAR(number(rows, r, "loss_total_" + m + "_db_per_in"),
                  number(rows, r, "loss_conductor_" + m + "_db_per_in") +
                      number(rows, r, "loss_dielectric_" + m + "_db_per_in"),
                  1e-6 * number(rows, r, "loss_total_" + m + "_db_per_in") + 1e-12);
    }
  }
  // at 0 GHz the modes are the static ones and nothing is lost
  EXPECT_EQ(cellNamed(rows, 4, "zof_odd_ohm"), cellNamed(rows, 4, "zo_odd_ohm"));
  EXPECT_EQ(cellNamed(rows, 4, "loss_total_odd_db_per_in"), "0");
  // strips of thickness 0 lose nothing in the metal
  EXPECT_EQ(cellNamed(rows, 3, "loss_conductor_even_db_per_in"), "0");
}

// A synthesised pair, analysed again from the lengths printed, has the
// target impedances at f within 0.01 %.
TEST(BatchPairs, ASynthesisedPairAnalysedAgainMeetsItsTargets) {
  const auto found = runBatchOn("er,h1,t,f,tand,w,s,zdiff,zeven,zodd\n" + kFr4 + "0.008,,100,,\n" +
                                kFr4 + ",0.006,100,,\n" + kFr4 +
                                ",,,120,50\n9.8,0.025,0.0014,10,0.0002,,,,69.371294,36.037961\n");
  ASSERT_EQ(found.status, 0) << found.out;
  const Rows rows = outputCells(found.out);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(cellNamed(rows, 1, "w_in"), "0.008");  // the given lengths stay
  EXPECT_EQ(cellNamed(rows, 2, "s_in"), "0.006");
  std::string again = "er,h1,t,f,tand,w,s\n";
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (const char* name : {"er", "h1_in", "t_in", "f_ghz", "tand", "w_in", "s_in"}) {
      again += cellNamed(rows, r, name) + (std::string(name) == "s_in" ? "\n" : ",");
    }
  }
  const auto run = runBatchOn(again);
  ASSERT_EQ(run.status, 0) << run.out;
  const Rows analysed = outputCells(run.out);
  const auto within = [](double value, double target) {
    EXPECT_LT(std::fabs(value - target), 1e-4 * target) << value << " for " << target;
  };
  for (std::size_t r = 1; r <= 2; ++r) within(number(analysed, r, "zf_diff_ohm"), 100.0);
  within(number(analysed, 3, "zof_even_ohm"), 120.0);
  within(number(analysed, 3, "zof_odd_ohm"), 50.0);
  within(number(analysed, 4, "zof_even_ohm"), 69.371294);
  within(number(analysed, 4, "zof_odd_ohm"), 36.037961);
  // and the synthesised rows show the same pair's results as its analysis
  for (std::size_t r = 1; r < rows.size(); ++r) {
    EXPECT_EQ(cellNamed(rows, r, "zf_diff_ohm"), cellNamed(analysed, r, "zf_diff_ohm")) << r;
  }
}

TEST(BatchPairs, TheGapFollowsTheUnitsLikeTheWidth) {
  const auto inch = outputCells(runBatchOn("er,h1,t,f,w,s\n4.4,0.025,0,5,0.02,0.01\n").out);
  const auto mil =
      outputCells(runBatchOn("er,h1,t,f,w,s\n4.4,25,0,5,20,10\n", {"--units", "mil"}).out);
  const auto mm =
      outputCells(runBatchOn("er,h1,t,f,w,zdiff\n4.4,0.635,0,5,0.508,90\n", {"--units=mm"}).out);
  const auto gapInch = outputCells(runBatchOn("er,h1,t,f,w,zdiff\n4.4,0.025,0,5,0.02,90\n").out);
  ASSERT_EQ(mil.size(), 2u);
  ASSERT_EQ(mm.size(), 2u);
  EXPECT_EQ(mil[1].back(), "ok");
  EXPECT_EQ(mm[1].back(), "ok");
  EXPECT_EQ(cellNamed(mil, 1, "s_mil"), "10");  // shown as typed
  // 25, 20 and 10 mil are the inch lengths to the bit: the same pair, its
  // losses per mil a thousandth of those per inch
  EXPECT_EQ(cellNamed(mil, 1, "zof_odd_ohm"), cellNamed(inch, 1, "zof_odd_ohm"));
  for (const char* loss : {"loss_total_even_db_per_", "loss_dielectric_odd_db_per_"}) {
    EXPECT_EQ(cellValue(cellNamed(mil, 1, std::string(loss) + "mil")),
              cellValue(cellNamed(inch, 1, std::string(loss) + "in")) / 1000.0f);
  }
  // a synthesised gap in mm: the inch one times 25.4, within the search's
  // tolerance and the roundings of the conversion
  const double gap = number(gapInch, 1, "s_in");
  EXPECT_NEAR(number(mm, 1, "s_mm"), gap * 25.4, gap * 25.4 * 2e-3);
  for (const char* name : {"s_mm", "loss_conductor_even_db_per_mm", "loss_total_odd_db_per_mm"}) {
    EXPECT_NE(std::find(mm[0].begin(), mm[0].end(), name), mm[0].end()) << name;
  }
}

// --- Rows that fail ----------------------------------------------------------

struct FailedPairCase {
  const char* name;
  const char* cells;   // under er,h1,h2,t,f,w,s,z,zdiff,zeven,zodd
  const char* status;  // the beginning of the status after "row 2: ", or "" for ok
};

class BatchPairRows : public ::testing::TestWithParam<FailedPairCase> {};

// The status of each row, read as CSV: the cells before it hold numbers,
// and it may be quoted (it holds commas).
std::vector<std::string> statuses(const std::string& out, std::size_t cells) {
  std::vector<std::string> texts;
  for (std::size_t from = 0, end = 0; (end = out.find("\r\n", from)) != std::string::npos;
       from = end + 2) {
    std::size_t at = from;
    for (std::size_t comma = 1; comma < cells; ++comma) at = out.find(',', at) + 1;
    std::string text = out.substr(at, end - at);
    if (!text.empty() && text.front() == '"') {
      std::string unquoted;
      for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == '"') ++i;  // a doubled quote
        unquoted += text[i];
      }
      text = unquoted;
    }
    texts.push_back(text);
  }
  return texts;
}

TEST_P(BatchPairRows, EndWithTheirOwnStatus) {
  const auto& c = GetParam();
  const auto run = runBatchOn(std::string("er,h1,h2,t,f,w,s,z,zdiff,zeven,zodd\n") + c.cells +
                              "\n4.4,0.0062,,,5,0.008,0.006,,,,\n");
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  const std::size_t cells = rows[0].size();
  const auto status = statuses(run.out, cells);
  const bool ok = std::string(c.status).empty();
  const std::string expected = ok ? "ok" : "row 2: " + std::string(c.status);
  EXPECT_EQ(status[1].substr(0, expected.size()), expected) << status[1];
  EXPECT_EQ(run.status, ok ? 0 : 1);
  EXPECT_EQ(status[2], "ok");  // the rest go on
  if (!ok) {
    for (std::size_t i = kFirstResult; i < kSingleStripCells; ++i) EXPECT_EQ(rows[1][i], "");
    for (std::size_t i = kFirstPairResult; i + 1 < cells; ++i) EXPECT_EQ(rows[1][i], "") << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchPairRows,
    ::testing::Values(
        FailedPairCase{"GapZero", "4.4,0.0062,,,5,0.008,0,,,,",
                       "s 0 inch is below 0.0005 inch (the narrowest made)"},
        FailedPairCase{"GapNegative", "4.4,0.0062,,,5,0.008,-0.001,,,,",
                       "s -0.001 inch is below 0.0005 inch"},
        FailedPairCase{"GapZeroForAWidth", "4.4,0.0062,,,5,,0,,100,,",
                       "s 0 inch is below 0.0005 inch"},
        FailedPairCase{"GapAtTheLimit", "4.4,0.0062,,0,5,0.008,0.0005,,,,", ""},
        FailedPairCase{"ASingleStripsTarget", "4.4,0.0062,,,5,,0.006,50,,,",
                       "z is given with a pair column"},
        FailedPairCase{"ACover", "4.4,0.0062,0.1,,5,0.008,0.006,,,,",
                       "h2 is given: a pair is open above (no cover)"},
        FailedPairCase{"DifferentialWithoutALength", "4.4,0.0062,,,5,,,,100,,",
                       "zdiff without w or s"},
        FailedPairCase{"DifferentialWithBothLengths", "4.4,0.0062,,,5,0.008,0.006,,100,,",
                       "zdiff with both w and s"},
        FailedPairCase{"TwoKindsOfTarget", "4.4,0.0062,,,5,0.008,,,100,60,",
                       "both zdiff and zeven or zodd are given"},
        FailedPairCase{"EvenWithoutOdd", "4.4,0.0062,,,5,,,,,60,", "zeven without zodd"},
        FailedPairCase{"OddWithoutEven", "4.4,0.0062,,,5,,,,,,40", "zodd without zeven"},
        FailedPairCase{"ModesWithALength", "4.4,0.0062,,,5,0.008,,,,60,40",
                       "zeven and zodd with w or s"},
        FailedPairCase{"GapAlone", "4.4,0.0062,,,5,,0.006,,,,", "s without w or zdiff"},
        FailedPairCase{"DifferentialBelowTheLimit", "4.4,0.0062,,,5,0.008,,,4.9,,",
                       "zdiff 4.9 ohm is below 5 ohm"},
        FailedPairCase{"WidthLimitOfTheSingleStrip", "4.4,0.0062,,,5,0.00049,0.006,,,,",
                       "w 0.00049 inch is below 0.0005 inch"},
        // how the pair searches end
        FailedPairCase{"GapFound", "4.4,0.0062,,,5,0.008,,,100,,", ""},
        FailedPairCase{"OddAboveEven", "4.4,0.0062,,,5,,,,,40,60",
                       "zeven 40 ohm, zodd 60 ohm: no pair has these impedances"},
        // uncoupled, twice the single strip's impedance is the most a gap gives
        FailedPairCase{"GapOutOfReach", "4.4,0.0062,,,5,0.008,,,200,,",
                       "zdiff 200 ohm: out of reach: no gap from 0.01 to 100 substrate heights "
                       "gives it"},
        FailedPairCase{"WidthOutOfReach", "4.4,0.0062,,,5,,0.006,,1000,,",
                       "zdiff 1000 ohm: out of reach: no width from 0.01 to 100"},
        // far above the formulas' frequency range (fn = 51 GHz mm) the
        // odd-mode impedance is not monotonic in the width: the even-mode
        // impedance of the widths found jumps across the target
        FailedPairCase{"CouplerFarAboveTheFrequencyRange", "2.2,0.05,,0,40,,,,,80,40",
                       "zeven 80 ohm, zodd 40 ohm: out of reach: no width and gap"},
        FailedPairCase{"CouplerOutOfReach", "2.2,0.0062,,0,5,,,,,120.7107,20.71068",
                       "zeven 120.7107 ohm, zodd 20.71068 ohm: out of reach: no width and gap"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace veltramond::batch
