#include "VornFramework/Curve/BezierCurve.h"

#include <algorithm>
#include <cmath>

namespace VornFramework
{
namespace
{
// C(n, k) built multiplicatively: exact for every degree a curve here uses, and it does not
// overflow the way factorials do past 12!.
double Binomial(int n, int k)
{
    k = std::min(k, n - k);
    double result = 1.0;
    for (int i = 1; i <= k; ++i)
        result = result * (n - k + i) / i;
    return result;
}
} // namespace

Engine::Vector3 BezierCurve::GetPoint(float t, const std::vector<Engine::Vector3>& points)
{
    if (points.empty())
        return Engine::Vector3::Zero();
    double u = std::clamp(static_cast<double>(t), 0.0, 1.0);
    int n = static_cast<int>(points.size()) - 1;
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    for (int k = 0; k <= n; ++k)
    {
        double weight = Binomial(n, k) * std::pow(u, k) * std::pow(1.0 - u, n - k);
        x += weight * points[k].x;
        y += weight * points[k].y;
        z += weight * points[k].z;
    }
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
}
} // namespace VornFramework
