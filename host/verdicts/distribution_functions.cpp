// The host's distribution functions on Boost.Math. Tails are taken with complement()
// so that small p-values keep their relative precision. Every error of Boost is
// answered by NaN (errno_on_error) instead of an exception, so that no text of Boost
// reaches the user: the verdicts turn a NaN into a test that cannot conclude.
#include "verdicts/distribution_functions.h"

#include <cmath>
#include <limits>

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace host {
namespace {

namespace policies = boost::math::policies;
using Quiet = policies::policy<policies::domain_error<policies::errno_on_error>,
                               policies::pole_error<policies::errno_on_error>,
                               policies::overflow_error<policies::errno_on_error>,
                               policies::evaluation_error<policies::errno_on_error>,
                               policies::rounding_error<policies::errno_on_error>,
                               policies::indeterminate_result_error<policies::errno_on_error>>;
using Normal = boost::math::normal_distribution<double, Quiet>;
using Student = boost::math::students_t_distribution<double, Quiet>;
using ChiSquare = boost::math::chi_squared_distribution<double, Quiet>;
using Fisher = boost::math::fisher_f_distribution<double, Quiet>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

bool isProbability(double p) { return p > 0 && p < 1; }

}  // namespace

double normalCdf(double z) { return std::isnan(z) ? kNaN : boost::math::cdf(Normal(), z); }

double normalUpperTail(double z) { return std::isnan(z) ? kNaN : boost::math::cdf(boost::math::complement(Normal(), z)); }

double normalQuantileUpper(double p) {
    return isProbability(p) ? boost::math::quantile(boost::math::complement(Normal(), p)) : kNaN;
}

double studentUpperTail(double t, double df) {
    if (std::isnan(t) || !(df > 0)) return kNaN;
    return boost::math::cdf(boost::math::complement(Student(df), t));
}

double studentQuantileUpper(double p, double df) {
    if (!isProbability(p) || !(df > 0)) return kNaN;
    return boost::math::quantile(boost::math::complement(Student(df), p));
}

double chiSquareUpperTail(double x, double df) {
    if (std::isnan(x) || !(df > 0)) return kNaN;
    if (!(x > 0)) return 1.0;
    return boost::math::cdf(boost::math::complement(ChiSquare(df), x));
}

double chiSquareQuantileUpper(double p, double df) {
    if (!isProbability(p) || !(df > 0)) return kNaN;
    return boost::math::quantile(boost::math::complement(ChiSquare(df), p));
}

double fisherUpperTail(double f, double df1, double df2) {
    if (std::isnan(f) || !(df1 > 0) || !(df2 > 0)) return kNaN;
    if (!(f > 0)) return 1.0;
    return boost::math::cdf(boost::math::complement(Fisher(df1, df2), f));
}

}  // namespace host
