/*
 * Loads two paired samples into the library, then passes their ranks from call to call through
 * shared buffers, so the order of the calls matters.
 */
#include "procedures/kendall_score.h"

#include <stdexcept>

#include "messages.h"

namespace host {

KendallScore kendallScore(const Library& base, const std::vector<double>& x, const std::vector<double>& y) {
    KendallScore k;
    k.n = static_cast<int32_t>(x.size());
    const auto initData = ZTK_BIND(base, InitData);
    int32_t flag = 0;
    // Y is read with X's length, so y must hold at least as many values.
    if (initData(x.data(), k.n, 0, &flag) != k.n || initData(y.data(), k.n, 1, &flag) != k.n)
        throw std::runtime_error(msg::kSeriesRefused);
    const std::size_t count = x.size();
    std::vector<double> vx(count), rx(count), px(count), vy(count), ry(count), py(count);
    ZTK_BIND(base, ClKen)(vx.data(), rx.data(), px.data(), 0);
    ZTK_BIND(base, ClKen)(vy.data(), ry.data(), py.data(), 1);
    k.tiesY = ZTK_BIND(base, ClExKen)(ry.data());  // Y's ranks are still ascending here
    ZTK_BIND(base, Cl2Ken)(vy.data(), ry.data(), px.data(), py.data());
    // Reads ry in X's order, so it must follow Cl2Ken; rx is not passed to that call, so its ties
    // can be counted afterwards.
    k.s = ZTK_BIND(base, ClSKen)(ry.data());
    k.tiesX = ZTK_BIND(base, ClExKen)(rx.data());
    k.tau = ZTK_BIND(base, ClTKen)(k.s, k.tiesX, k.tiesY);
    k.z = ZTK_BIND(base, RetZK)(k.tau);
    return k;
}

}  // namespace host
