// The host's distribution functions on Boost.Math. Tails are taken with complement()
// so that small p-values keep their relative precision.
#include "verdicts/distribution_functions.h"

#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>

namespace host {

double normalCdf(double z) { return boost::math::cdf(boost::math::normal_distribution<double>(), z); }

double normalQuantileUpper(double p) {
    return boost::math::quantile(boost::math::complement(boost::math::normal_distribution<double>(), p));
}

double studentUpperTail(double t, double df) {
    return boost::math::cdf(boost::math::complement(boost::math::students_t_distribution<double>(df), t));
}

double studentQuantileUpper(double p, double df) {
    return boost::math::quantile(boost::math::complement(boost::math::students_t_distribution<double>(df), p));
}

double chiSquareUpperTail(double x, double df) {
    if (!(x > 0)) return 1.0;
    return boost::math::cdf(boost::math::complement(boost::math::chi_squared_distribution<double>(df), x));
}

double chiSquareQuantileUpper(double p, double df) {
    return boost::math::quantile(boost::math::complement(boost::math::chi_squared_distribution<double>(df), p));
}

double fisherUpperTail(double f, double df1, double df2) {
    if (!(f > 0)) return 1.0;
    return boost::math::cdf(boost::math::complement(boost::math::fisher_f_distribution<double>(df1, df2), f));
}

}  // namespace host
