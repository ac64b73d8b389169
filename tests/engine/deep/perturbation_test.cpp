// The deep engines against direct evaluation of every pixel in MPFR, on
// small windows around minibrot nuclei (found by Newton's method in high
// precision) and Misiurewicz points, at depths 1e-20, 1e-60, 1e-300 and,
// beyond the double range, 1e-400 and 1e-1000.
// Pixels whose value lies within a tolerance of a band edge, the boundary
// threshold or the derivative limit may differ; their share is reported.
#include <cmath>
#include <complex>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/deep/deep_period.h"
#include "engine/deep/deep_window.h"
#include "engine/deep/perturbation.h"
#include "engine/engine_fixture.h"
#include "engine/figure/exact_figure.h"
#include "engine/points/jset.h"
#include "engine/points/mset.h"
#include "engine/points/point_colour.h"

namespace {

// Minibrot nuclei next to the Misiurewicz point i, of periods 7 + 2k: the
// one of period p + 2 lies about (c_p - i) / (4 + 4i) + i, and Newton's
// method on z_p(c) = 0 in high precision (in 2.6 p + 120 bits) took each
// from there. Their minibrots are about 32^-k wide: 1e-20 frames the one of
// period 29, 1e-40 that of 55, 1e-60 that of 83; a window of 1e-300 lies
// inside that of 401 (its outside escapes only after thousands of steps).
struct Nucleus {
    int period;
    const char* x;
    const char* y;
};
const Nucleus nucleus_29{29,
    "0.00000000003912803314177826225790647632810411311295840549547078641427",
    "1.000000000013077897858666070506895524090777900682473072675"};
const Nucleus nucleus_55{55,
    "-0.0000000000000000000060775702602817442510796360323743441704993024034970369663460441654"
    "22882590817434",
    "1.000000000000000000003032634884774170190761525073051995328482231667620039693607"};
const Nucleus nucleus_83{83,
    "-0.0000000000000000000000000000000882612915236436002278220282901147038939377647040486417"
    "4896390620623524822442075772381398162073903319",
    "0.99999999999999999999999999999982311942555587318926104551197967905864041023721695969786"
    "69994947109638"};
const Nucleus nucleus_401{401,
    "1.37274527415043024922627428966243386926854417843801635437621779574746534091822806545533"
    "3358244360919444440586174684667642883430956507894483172151029969522232952270014076352778"
    "1568523925867528932255216836479510094839361048501645510358175832754225366685363129104614"
    "41227277798194263859689891190505371449365437400561054692725477522122366008515321159217e-"
    "151",
    "0.99999999999999999999999999999999999999999999999999999999999999999999999999999999999999"
    "9999999999999999999999999999999999999999999999999999999999999999589285501426060276090443"
    "1194530624021532769538336029899846141475070116986890211554428872991302517437811358233560"
    "934883705261724896708403969505261066281748012737784179995534945893832466386471217952722"};

// The nucleus of the minibrot of period 659 on the real axis next to -2,
// about 2e-402 wide, found by Newton's method in MPFR: its orbits pass next
// to 0 once a period, where differences fall below the double range again.
const char* const nucleus_659 =
    "-1.999991490442409166658017980548609441991201161422249302647067243735207741730677764342264308430900870720578491102528130347664055497498144321364924296015056016059349016280829480784623133700260683635997031298189767950468230231393025233804469639289367344595191373920023087751103037960830971982826087864321372917579438785516660546875662281869489753116462996851101332989990837233895480720500338902231425033499683704516334290381728483027";

// (1 - i) / sqrt(2) to 430 digits, a root of z^2 + i: a preimage of the
// critical point 0 of the JSet of i, 1e-430 from the exact one.
#define ROOT_OF_ONE_HALF \
    "0.707106781186547524400844362104849039284835937688474036588339868995366239231053519425" \
    "19376716382078636750692311545614851246241802792536860632206074854996791570661133296375" \
    "27963778999752505763910302857350547799858029851372672984310073642587093204445993047761" \
    "64615242154357160725419881301813997625703994843626698273165904414820310307629176197527" \
    "37287514387998086491778761016876592850567718730170424942358019344998534950240751527201" \
    "38"
const char* const preimage_x = ROOT_OF_ONE_HALF;
const char* const preimage_y = "-" ROOT_OF_ONE_HALF;

// The repelling fixed point beta of z^2 + c for c = -0.12256 + 0.74486 i
// (inside the rabbit's component), to 430 digits: next to it lie small
// copies of the filled JSet with their interior.
const char* const rabbit_c_real = "-0.12256";
const char* const rabbit_c_imag = "0.74486";
const char* const rabbit_beta_x =
    "1.276336570935730379653863095123944864571943232729092244157371891737368290166731889043"
    "99008294587227776117665111042198939240115184879663445979133022782452998163529104352901"
    "53247850309450306993230208071506636367323501933311763999651999560707050572345679115785"
    "96069344617073882667557129407421285000712439174697604356388792150830671750083903097406"
    "70781029802016585302672845885112196098978045619333078472490841869030354799869665822676"
    "51";
const char* const rabbit_beta_y =
    "-0.47972749699412512166893005327144302916163038926660911579166108970692348906462558762"
    "53375183732411757109069310291872013509440303560555028296397966019610634682000420051864"
    "59549428390807459018864698600799427135292400325401264735992679939351320125994223066552"
    "17365836193651861424140903090501155469821357935539463260781193382253061381495421048019"
    "31868268547040258178191825481386495343973014136292403983169314597871752663656271926109"
    "123";

// |z_p(c)| for the nucleus, which Newton drove to 0: the orbit of 0 returns.
double nucleus_return(const Nucleus& n, long bits) {
    BigReal cr(bits), ci(bits);
    cr.set(std::string(n.x));
    ci.set(std::string(n.y));
    BigOrbit z(bits);
    for (int k = 0; k < n.period; ++k) z.step(cr, ci);
    return std::sqrt(z.norm());
}

enum class Verdict { same, near_edge, different };

// One pixel of a deep figure evaluated directly in MPFR, classified as the
// engine colours it in scheme 2 (bands, boundary, interior 3). MSet: the
// orbit of 0 for c = the pixel's point; JSet: the orbit of the pixel's
// point for the figure's c, derivative with respect to the start.
struct DirectEvaluation {
    long bits;
    int colour = 0;
    bool near_edge = false;

    explicit DirectEvaluation(long b) : bits(b) {}

    void evaluate(int col, int row) {
        BigReal cr(bits), ci(bits), x(bits), y(bits), x2(bits), y2(bits), t(bits);
        const bool mset = fig.type != 'J';
        if (mset) {
            deep_pixel_point(col, row, cr, ci);
        } else {
            exact_field_value(ExactField::c_real, cr);
            exact_field_value(ExactField::c_imag, ci);
            deep_pixel_point(col, row, x, y);
        }
        // The derivative needs no more than a double's digits, but the
        // exponent range of a long double.
        std::complex<long double> dz = mset ? 0.0L : 1.0L;
        const long double dx = mpfr_get_ld(deep.dx.get(), MPFR_RNDN);
        near_edge = false;
        for (int n = 0; n < fig.maxiter; ++n) {
            // dz <- 2 z dz (+ 1 for the MSet)
            const std::complex<long double> z(mpfr_get_ld(x.get(), MPFR_RNDN),
                                              mpfr_get_ld(y.get(), MPFR_RNDN));
            dz = 2.0L * z * dz + (mset ? 1.0L : 0.0L);
            // z <- z^2 + c
            mpfr_sqr(x2.get(), x.get(), MPFR_RNDN);
            mpfr_sqr(y2.get(), y.get(), MPFR_RNDN);
            mpfr_mul(t.get(), x.get(), y.get(), MPFR_RNDN);
            mpfr_mul_2ui(t.get(), t.get(), 1, MPFR_RNDN);
            mpfr_add(y.get(), t.get(), ci.get(), MPFR_RNDN);
            mpfr_sub(x.get(), x2.get(), y2.get(), MPFR_RNDN);
            mpfr_add(x.get(), x.get(), cr.get(), MPFR_RNDN);
            // |dz| dx in doubles: the derivative times the spacing.
            const double ur = static_cast<double>(dz.real() * dx);
            const double ui = static_cast<double>(dz.imag() * dx);
            const double dz2 = ur * ur + ui * ui;
            const double e = std::pow(x.to_double(), 2) + std::pow(y.to_double(), 2);
            if (std::fabs(dz2 / deep.deriv_limit2_px - 1.0) < 1e-6) near_edge = true;
            if (dz2 > deep.deriv_limit2_px) {
                colour = colour_boundary;
                return;
            }
            if (std::fabs(e / escape_bound - 1.0) < 1e-9) near_edge = true;
            if (e >= escape_bound) {
                const double p = std::sqrt(e * std::pow(std::log(e), 2) / dz2) / 4.0;
                const double fraction = p - std::floor(p);
                if (fraction < 1e-6 || fraction > 1.0 - 1e-6 ||
                    std::fabs(p - fig.thickness) < 1e-6)
                    near_edge = true;
                colour = p < fig.thickness ? colour_boundary : distance_band(p, false);
                return;
            }
        }
        colour = colour_interior;
    }
};

struct DeepCase {
    const char* name;
    char type;
    const char* centre_x;
    const char* centre_y;
    const char* height;
    int size_x, maxiter;
    const char* c_real = nullptr;  // JSet: c, i without one
    const char* c_imag = nullptr;
};

void PrintTo(const DeepCase& c, std::ostream* os) { *os << c.name; }

class DeepFigure : public EngineTest, public ::testing::WithParamInterface<DeepCase> {
protected:
    // A deep figure of size_x x 3/4 size_x pixels, window set up; JSet
    // figures for the case's c, else for c = i.
    void set_up_figure(const DeepCase& c) {
        use_mode(mode_640x480x256);
        clear_exact_texts();
        if (c.type == 'J')
            set_jset_defaults();
        else
            set_mset_defaults();
        fig.maxx = c.size_x - 1;
        fig.maxy = c.size_x * 3 / 4 - 1;
        fig.color = 2;
        fig.maxiter = c.maxiter;
        if (c.c_real) {
            ASSERT_TRUE(set_exact_field(ExactField::c_real, c.c_real));
            ASSERT_TRUE(set_exact_field(ExactField::c_imag, c.c_imag));
        }
        ASSERT_TRUE(set_exact_field(ExactField::x_center, c.centre_x));
        ASSERT_TRUE(set_exact_field(ExactField::y_center, c.centre_y));
        ASSERT_TRUE(set_exact_field(ExactField::height, c.height));
        ASSERT_TRUE(window_is_deep());
        ASSERT_EQ(set_up_deep_window(), RowEnd::go_on);
    }

    // Every pixel of the figure set up coloured as the direct evaluation
    // colours it, but for at most 1 % next to a colour's edge.
    void expect_classified_as_directly(const char* name) {
        DirectEvaluation direct(deep.bits);
        int near = 0, different = 0, interior = 0, total = 0;
        for (int row = 0; row <= fig.maxy; ++row)
            for (int col = 0; col <= fig.maxx; ++col) {
                if (fig.type == 'J')
                    evaluate_jset_point_deep(col, row);
                else
                    evaluate_mset_point_deep(col, row);
                const int colour = gfx::get_color();
                direct.evaluate(col, row);
                ++total;
                if (direct.colour == colour_interior) ++interior;
                if (colour == direct.colour) continue;
                if (direct.near_edge) {
                    ++near;
                } else {
                    ++different;
                    ADD_FAILURE() << "pixel " << col << "," << row << ": " << colour << " direct "
                                  << direct.colour;
                }
            }
        std::printf("    %s: %d pixels, %d interior, %d near an edge (%.2f%%)\n", name, total,
                    interior, near, 100.0 * near / total);
        EXPECT_EQ(different, 0);
        EXPECT_LE(near * 100, total);  // at most 1 % of the pixels
    }
};

TEST_P(DeepFigure, EveryPixelClassifiedAsDirectEvaluationDoes) {
    const DeepCase& c = GetParam();
    set_up_figure(c);
    expect_classified_as_directly(c.name);
}

INSTANTIATE_TEST_SUITE_P(
    Depths, DeepFigure,
    ::testing::Values(
        DeepCase{"minibrot_1e20", 'M', nucleus_29.x, nucleus_29.y, "1e-20", 64, 600},
        DeepCase{"minibrot_1e60", 'M', nucleus_83.x, nucleus_83.y, "1e-60", 48, 1200},
        DeepCase{"minibrot_1e300", 'M', nucleus_401.x, nucleus_401.y, "1e-300", 16, 1200},
        DeepCase{"misiurewicz_i_1e300", 'M', "0", "1", "1e-300", 16, 1200},
        DeepCase{"misiurewicz_i_1e400", 'M', "0", "1", "1e-400", 16, 1500},
        DeepCase{"minibrot_1e401", 'M', nucleus_659, "0", "1e-401", 16, 20000},
        DeepCase{"misiurewicz_i_1e1000", 'M', "0", "1", "1e-1000", 16, 4000},
        DeepCase{"misiurewicz_i_1e60", 'M', "0", "1", "1e-60", 64, 1000},
        DeepCase{"misiurewicz_minus_2_1e20", 'M', "-2", "0", "1e-20", 64, 400},
        DeepCase{"jset_critical_point_1e60", 'J', "0", "0", "1e-60", 64, 1000},
        DeepCase{"jset_preperiodic_i_1e300", 'J', "0", "1", "1e-300", 16, 1200},
        // Beyond the double range: next to the repelling cycle -1 + i, -i
        // the differences grow from the start; around the critical point
        // and its preimage they are squared first.
        DeepCase{"jset_repelling_cycle_1e320", 'J', "-1", "1", "1e-320", 32, 1500},
        DeepCase{"jset_repelling_cycle_1e400", 'J', "-1", "1", "1e-400", 48, 1500},
        DeepCase{"jset_critical_point_1e400", 'J', "0", "0", "1e-400", 24, 4000},
        DeepCase{"jset_critical_preimage_1e250", 'J', preimage_x, preimage_y, "1e-250", 24, 3000},
        DeepCase{"jset_critical_preimage_1e400", 'J', preimage_x, preimage_y, "1e-400", 24, 4000},
        // The JSet of 0 around its superattracting critical point: every
        // step squares the difference (wide numbers end at 0 rather than
        // wrap their exponent).
        DeepCase{"jset_superattracting_1e400", 'J', "0", "0", "1e-400", 16, 100, "0", "0"},
        DeepCase{"jset_rabbit_beta_1e400", 'J', rabbit_beta_x, rabbit_beta_y, "1e-400", 32, 1500,
                 rabbit_c_real, rabbit_c_imag}),
    [](const ::testing::TestParamInfo<DeepCase>& info_) { return std::string(info_.param.name); });

// The minibrot of period 2434 in Elephant Valley, 3.3e-99 high.
const char* const elephant_2434_x =
    "0.29525848441574095504272907732932702054011242219752337237411872485643263923206194199094"
    "710779360860290406618675";
const char* const elephant_2434_y =
    "0.01787881607550547700013184381769069759758447116575502484777220009570188490391244382773"
    "995774032129965467301713";
// A point 4e-99 beside it, among the copies of its JSet around it.
const char* const elephant_2434_beside_x =
    "0.29525848441574095504272907732932702054011242219752337237411872485643263923206194199094"
    "714779360860290406618675";

// The next figure after a zoom within reach of the figure's reference
// orbits takes them on, its window's centre shifted from their point,
// lengthened when maxiter grew; out of reach, after a figure of the other
// kind or a JSet of another c, it computes its own.
class KeptReference : public DeepFigure {
protected:
    // The zoom box's figure at (col, row), `rows` high, with `maxiter`.
    void zoom(int col, int row, int rows, int maxiter) {
        zoom_deep_window(col, row, rows);
        fig.maxiter = maxiter;
        ASSERT_EQ(set_up_deep_window(), RowEnd::go_on);
    }
    static bool shifted() { return deep.shift_re != 0.0 || deep.shift_im != 0.0; }
};

TEST_F(KeptReference, ZoomsWithinReachColourAsTheDirectEvaluation) {
    struct Zoom {
        DeepCase figure;
        int col, row, rows, maxiter;
    };
    for (const Zoom& z :
         {Zoom{{"minibrot_1e60", 'M', nucleus_83.x, nucleus_83.y, "1e-60", 48, 1200}, 27, 16, 12, 2000},
          Zoom{{"misiurewicz_i_1e400", 'M', "0", "1", "1e-400", 16, 1500}, 3, 9, 3, 1500},
          Zoom{{"jset_critical_point_1e60", 'J', "0", "0", "1e-60", 48, 1000}, 20, 15, 12, 1500},
          Zoom{{"jset_repelling_cycle_1e320", 'J', "-1", "1", "1e-320", 32, 1500}, 10, 8, 6, 1500}}) {
        set_up_figure(z.figure);
        const int steps = deep.centre.last();
        zoom(z.col, z.row, z.rows, z.maxiter);
        EXPECT_TRUE(shifted()) << z.figure.name;
        EXPECT_GE(deep.centre.last(), z.maxiter) << z.figure.name;
        if (z.maxiter > z.figure.maxiter) {
            EXPECT_GT(deep.centre.last(), steps);
        }
        expect_classified_as_directly(z.figure.name);
    }
}

TEST_F(KeptReference, EscapedOrbitTakenOnAsItIs) {
    const DeepCase outside{"outside", 'M', elephant_2434_beside_x, elephant_2434_y, "1e-320", 16,
                           24340};
    set_up_figure(outside);
    const int steps = deep.centre.last();
    ASSERT_LT(steps, outside.maxiter);
    zoom(5, 5, 6, 30000);
    EXPECT_TRUE(shifted());
    EXPECT_EQ(deep.centre.last(), steps);
}

TEST_F(KeptReference, OutOfReachOrOfAnotherKindComputedAnew) {
    const DeepCase figure{"minibrot_1e20", 'M', nucleus_29.x, nucleus_29.y, "1e-20", 64, 600};
    set_up_figure(figure);
    BigReal x(deep.bits), y(deep.bits);
    deep_pixel_point(40, 20, x, y);
    const std::string zoomed_x = x.to_decimal(40), zoomed_y = y.to_decimal(40);
    for (const char* height : {"1e-21", "7.6e-26"}) {
        set_up_figure(figure);
        set_up_figure({"zoomed", 'M', zoomed_x.c_str(), zoomed_y.c_str(), height, 64, 600});
        // Within reach; 2^17 times finer than the orbit's window.
        EXPECT_EQ(shifted(), std::string(height) == "1e-21") << height;
    }
    set_up_figure(figure);
    set_up_figure({"jset", 'J', "0", "0", "1e-20", 16, 600});
    set_up_figure({"zoomed", 'M', zoomed_x.c_str(), zoomed_y.c_str(), "1e-21", 64, 600});
    EXPECT_FALSE(shifted());
    // A JSet of another c.
    set_up_figure({"jset", 'J', "0", "0", "1e-20", 16, 600});
    set_up_figure({"jset", 'J', "0.1", "0", "1e-21", 16, 600, "-0.12256", "0.74486"});
    EXPECT_FALSE(shifted());
}

// Figures of big periods, computed with runs of steps skipped and with
// every step (TAVIX_APPROX=0). The pictures (colours and disk radii) agree
// on at least 99.9 % of the pixels, and a pixel may differ only where the
// direct evaluation in MPFR finds it within rounding of a colour edge (a
// band edge, the boundary threshold or the derivative limit). Every
// seventh pixel is also checked against MPFR.
class SkippedSteps : public DeepFigure {
protected:
    struct Pixel {
        int colour, radius;
        bool operator==(const Pixel& o) const { return colour == o.colour && radius == o.radius; }
    };
    std::vector<Pixel> picture(const DeepCase& c, bool skipping) {
        if (skipping)
            unsetenv("TAVIX_APPROX");
        else
            setenv("TAVIX_APPROX", "0", 1);
        set_up_figure(c);
        unsetenv("TAVIX_APPROX");
        EXPECT_EQ(deep.centre.steps.empty(), !skipping);
        std::vector<Pixel> pixels;
        for (int row = 0; row <= fig.maxy; ++row)
            for (int col = 0; col <= fig.maxx; ++col) {
                const int radius = c.type == 'J' ? evaluate_jset_point_deep(col, row)
                                                 : evaluate_mset_point_deep(col, row);
                pixels.push_back({gfx::get_color(), radius});
            }
        return pixels;
    }
};

TEST_P(SkippedSteps, SamePictureAsEveryStep) {
    const DeepCase& c = GetParam();
    const std::vector<Pixel> every_step = picture(c, false);
    const std::vector<Pixel> skipped = picture(c, true);
    DirectEvaluation direct(deep.bits);
    const int cols = fig.maxx + 1;
    int differing = 0, escaped = 0;
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        if (skipped[i].colour != colour_interior) ++escaped;
        const bool differs = !(skipped[i] == every_step[i]);
        if (!differs && i % 7 != 0) continue;
        direct.evaluate(col, row);
        if (differs) {
            ++differing;
            EXPECT_TRUE(direct.near_edge) << "pixel " << col << "," << row << ": "
                                          << skipped[i].colour << " every step "
                                          << every_step[i].colour;
        } else {
            EXPECT_TRUE(skipped[i].colour == direct.colour || direct.near_edge)
                << "pixel " << col << "," << row << ": " << skipped[i].colour << " direct "
                << direct.colour;
        }
    }
    std::printf("    %s: %zu pixels, %d escaped, %d differ next to an edge\n", c.name,
                skipped.size(), escaped, differing);
    EXPECT_LE(differing * 1000, static_cast<int>(skipped.size()));
}

INSTANTIATE_TEST_SUITE_P(
    BigPeriods, SkippedSteps,
    ::testing::Values(
        DeepCase{"mset_elephant_2434_3e99", 'M', elephant_2434_x, elephant_2434_y, "3.3e-99", 32,
                 24340},
        DeepCase{"mset_beside_elephant_2434_1e320", 'M', elephant_2434_beside_x, elephant_2434_y,
                 "1e-320", 16, 24340},
        // Differences in wide numbers (windows below about 1e-419).
        DeepCase{"mset_minibrot_659_6e430", 'M', nucleus_659, "0", "6e-430", 24, 6590},
        DeepCase{"jset_beside_elephant_2434_1e30", 'J', "0", "0", "1e-30", 48, 24340,
                 elephant_2434_beside_x, elephant_2434_y},
        DeepCase{"jset_beside_elephant_2434_1e200", 'J', "0", "0", "1e-200", 24, 24340,
                 elephant_2434_beside_x, elephant_2434_y}),
    [](const ::testing::TestParamInfo<DeepCase>& info_) { return std::string(info_.param.name); });

TEST(Nuclei, ReturnToZeroAfterTheirPeriod) {
    for (const Nucleus* n : {&nucleus_29, &nucleus_55, &nucleus_83, &nucleus_401})
        EXPECT_LT(nucleus_return(*n, 4 * n->period + 200), 1e-40) << n->period;
}

// The nucleus of a minibrot keeps its period at depth 1e-40: Measure's
// search finds it, and the engine paints the period colour of scheme 6.
TEST_F(EngineTest, MinibrotNucleusAtDepthHasItsPeriod) {
    use_mode(mode_640x480x256);
    set_mset_defaults();
    fig.color = 6;
    fig.maxiter = 2000;
    fig.maxperiod = 200;
    ASSERT_TRUE(set_exact_field(ExactField::x_center, nucleus_55.x));
    ASSERT_TRUE(set_exact_field(ExactField::y_center, nucleus_55.y));
    ASSERT_TRUE(set_exact_field(ExactField::height, "1e-40"));
    ASSERT_EQ(set_up_deep_window(), RowEnd::go_on);
    const int centre_col = fig.maxx / 2, centre_row = fig.maxy / 2;
    EXPECT_EQ(find_mset_period_deep(centre_col, centre_row), 55);
    evaluate_mset_point_deep(centre_col, centre_row);
    EXPECT_EQ(gfx::get_color(), 55 + 2);
    EXPECT_EQ(find_mset_period_deep(0, 0), -1);  // the corners lie outside the minibrot
}

// The JSet of that nucleus at depth 1e-20 around its critical point: the
// orbit of the exact point falls on the superattracting cycle of period 55.
TEST_F(EngineTest, JsetPeriodAtDepthFollowsTheExactPoint) {
    use_mode(mode_640x480x256);
    set_jset_defaults();
    ASSERT_TRUE(set_exact_field(ExactField::c_real, nucleus_55.x));
    ASSERT_TRUE(set_exact_field(ExactField::c_imag, nucleus_55.y));
    ASSERT_TRUE(set_exact_field(ExactField::height, "1e-20"));
    ASSERT_EQ(set_up_deep_window(), RowEnd::go_on);
    EXPECT_EQ(find_c_period_deep(fig.maxx / 2, fig.maxy / 2), 55);
}

// The JSet of -100 is a dust on the real axis through its repelling fixed
// point (1 + sqrt(401)) / 2. The centre pixel lies within a pixel of it, so
// Measure's settling stops at the derivative limit of a boundary 100 pixels
// thick, also
// below the double range, where the pixel spacing that the derivative starts
// from is no double.
TEST_F(EngineTest, JsetDustAtDepthPassesTheDerivativeLimit) {
    const char* const fixed_point =
        "10.51249219725039286384860607416130271074322565645796864054445556380995699623708845226"
        "57436571532621384454158033848156940670686908677289742391515521928823725242459816129812"
        "12381407172517218686399389382840792497621559107417703256886576030503267740482742012913"
        "81076994436964322813105264568143598929456510600604253482688015420934568004494938841577"
        "3585842672583935199433363965972713693372765084585223568308783747092199998277976";
    for (const char* height : {"1e-20", "1e-400"}) {
        use_mode(mode_640x480x256);
        set_jset_defaults();
        fig.thickness = 100.0;
        ASSERT_TRUE(set_exact_field(ExactField::c_real, "-100"));
        ASSERT_TRUE(set_exact_field(ExactField::c_imag, "0"));
        ASSERT_TRUE(set_exact_field(ExactField::x_center, fixed_point));
        ASSERT_TRUE(set_exact_field(ExactField::y_center, "0"));
        ASSERT_TRUE(set_exact_field(ExactField::height, height));
        ASSERT_EQ(set_up_deep_window(), RowEnd::go_on);
        EXPECT_EQ(find_c_period_deep(fig.maxx / 2, fig.maxy / 2), -1) << height;
    }
}

}  // namespace
