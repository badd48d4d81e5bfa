#include "solver/panel_influence.h"

#include <array>
#include <cmath>
#include <numbers>

namespace veltramond::solver {
namespace {

constexpr double pi = std::numbers::pi;

// A panel seen from closer than this many of its lengths is integrated in
// closed form; farther ones by Gauss-Legendre rules of fewer points the
// farther they are (the relative error of a rule of n points falls as the
// ratio to the power 2n).
constexpr double nearLengths = 2.0;

struct GaussRule {
  int points;
  std::array<double, 4> nodes;  // on [-1, 1]
  std::array<double, 4> weights;
};

constexpr GaussRule gauss1{1, {0.0}, {2.0}};
constexpr GaussRule gauss2{2, {-0.5773502691896258, 0.5773502691896258}, {1.0, 1.0}};
constexpr GaussRule gauss4{
    4,
    {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526},
    {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538}};

// The rule for a panel whose middle lies `squared` squared lengths away.
const GaussRule& ruleFor(double squared) {
  if (squared >= 30.0 * 30.0) return gauss1;
  if (squared >= 8.0 * 8.0) return gauss2;
  return gauss4;
}

double squaredLengthsAway(PlanePoint at, PlanePoint middle, double length) {
  const PlanePoint d = at - middle;
  return dot(d, d) / (length * length);
}

// Sums f(s) ds over the segment from a to b by the rule.
template <typename Value, typename F>
Value integrate(const GaussRule& rule, PlanePoint a, PlanePoint b, double length, F f) {
  Value sum{};
  for (int k = 0; k < rule.points; ++k) {
    const double t = 0.5 * (1.0 + rule.nodes[k]);
    sum = sum + (0.5 * length * rule.weights[k]) * f(a + t * (b - a));
  }
  return sum;
}

double halfLogSquare(double r2) {
  return r2 > 0.0 ? 0.5 * std::log(r2) : 0.0;
}

PlanePoint inverseDistance(PlanePoint at, PlanePoint s) {
  const PlanePoint d = at - s;
  return (1.0 / dot(d, d)) * d;
}

// The segment from a to b as seen from p: p's distance along it from a,
// from the segment's line (positive on the left), and the angle the
// segment subtends at p (signed like that distance; zero, the principal
// value, when p lies on the segment).
struct SegmentView {
  double along;
  double beyond;  // along less the length
  double across;
  double angle;
  PlanePoint tangent;
  PlanePoint normal;
  double length;
};

SegmentView view(PlanePoint p, PlanePoint a, PlanePoint b) {
  SegmentView s;
  s.length = norm(b - a);
  s.tangent = (1.0 / s.length) * (b - a);
  s.normal = {-s.tangent.y, s.tangent.x};
  s.along = dot(p - a, s.tangent);
  s.beyond = s.along - s.length;
  s.across = dot(p - a, s.normal);
  const bool onSegment = std::abs(s.across) <= 1e-13 * s.length && s.along > 0.0 && s.beyond < 0.0;
  s.angle =
      onSegment ? 0.0 : std::atan2(s.across * s.length, s.across * s.across + s.along * s.beyond);
  return s;
}

// The integral of ln|p - s| over the segment from a to b, in closed form.
double logIntegral(PlanePoint p, PlanePoint a, PlanePoint b) {
  const SegmentView s = view(p, a, b);
  const double atA = s.along * halfLogSquare(s.along * s.along + s.across * s.across);
  const double atB = s.beyond * halfLogSquare(s.beyond * s.beyond + s.across * s.across);
  return atA - atB - s.length + s.across * s.angle;
}

// Its gradient with respect to p: the integral of (p - s)/|p - s|^2.
PlanePoint logIntegralGradient(PlanePoint p, PlanePoint a, PlanePoint b) {
  const SegmentView s = view(p, a, b);
  const double logRatio = halfLogSquare(s.along * s.along + s.across * s.across) -
                          halfLogSquare(s.beyond * s.beyond + s.across * s.across);
  return logRatio * s.tangent + s.angle * s.normal;
}

// The same, in closed form near the segment and by quadrature farther.
double logTerm(PlanePoint p, PlanePoint a, PlanePoint b, double length) {
  const double away = squaredLengthsAway(p, 0.5 * (a + b), length);
  if (away < nearLengths * nearLengths) return logIntegral(p, a, b);
  return integrate<double>(ruleFor(away), a, b, length,
                           [p](PlanePoint s) { return halfLogSquare(dot(p - s, p - s)); });
}

PlanePoint logGradientTerm(PlanePoint p, PlanePoint a, PlanePoint b, double length) {
  const double away = squaredLengthsAway(p, 0.5 * (a + b), length);
  if (away < nearLengths * nearLengths) return logIntegralGradient(p, a, b);
  return integrate<PlanePoint>(ruleFor(away), a, b, length,
                               [p](PlanePoint s) { return inverseDistance(p, s); });
}

PlanePoint groundImage(PlanePoint s) {
  return {s.x, -s.y};
}
PlanePoint coverImage(PlanePoint s, double coverY) {
  return {s.x, 2.0 * coverY - s.y};
}

// Between two grounded plates 0 <= y <= D, the potential times 2 pi of a
// unit line charge at s is (1/2) ln(A/B), with
//   A = sinh^2(pi (x - xs)/2D) + sin^2(pi (y + ys)/2D),
//   B = sinh^2(pi (x - xs)/2D) + sin^2(pi (y - ys)/2D),
// and A - B = sin(pi y/D) sin(pi ys/D). Beyond this many plate spacings
// sideways both vanish to rounding.
constexpr double platesNegligibleBeyond = 24.0;

struct PlateTerms {
  double a;
  double b;
  double sinh2Alpha;     // sinh(2 alpha), alpha = pi (x - xs)/2D
  double sin2BetaPlus;   // sin(2 beta+), beta+ = pi (y + ys)/2D
  double sin2BetaMinus;  // sin(2 beta-), beta- = pi (y - ys)/2D
};

PlateTerms plateTerms(PlanePoint p, PlanePoint s, double d) {
  const double k = pi / (2.0 * d);
  const double e = std::exp(k * (p.x - s.x));
  const double sinhAlpha = 0.5 * (e - 1.0 / e);
  const double coshAlpha = 0.5 * (e + 1.0 / e);
  const double sinP = std::sin(k * p.y);
  const double cosP = std::cos(k * p.y);
  const double sinS = std::sin(k * s.y);
  const double cosS = std::cos(k * s.y);
  const double sinPlus = sinP * cosS + cosP * sinS;
  const double cosPlus = cosP * cosS - sinP * sinS;
  const double sinMinus = sinP * cosS - cosP * sinS;
  const double cosMinus = cosP * cosS + sinP * sinS;
  PlateTerms t;
  t.b = sinhAlpha * sinhAlpha + sinMinus * sinMinus;
  t.a = t.b + 4.0 * sinP * cosP * sinS * cosS;
  t.sinh2Alpha = 2.0 * sinhAlpha * coshAlpha;
  t.sin2BetaPlus = 2.0 * sinPlus * cosPlus;
  t.sin2BetaMinus = 2.0 * sinMinus * cosMinus;
  return t;
}

// (1/2) ln(A/B) and its gradient with respect to p.
double platesPotential(PlanePoint p, PlanePoint s, double d) {
  if (std::abs(p.x - s.x) > platesNegligibleBeyond * d) return 0.0;
  const PlateTerms t = plateTerms(p, s, d);
  return 0.5 * std::log1p((t.a - t.b) / t.b);
}

PlanePoint platesGradient(PlanePoint p, PlanePoint s, double d) {
  if (std::abs(p.x - s.x) > platesNegligibleBeyond * d) return {};
  const PlateTerms t = plateTerms(p, s, d);
  const double k = pi / (4.0 * d);
  return {k * t.sinh2Alpha * (t.b - t.a) / (t.a * t.b),
          k * (t.sin2BetaPlus / t.a - t.sin2BetaMinus / t.b)};
}

// The plates' potential less its three nearest line charges (the source,
// its image in the ground and its image in the cover): smooth on the
// scale of the plate spacing.
double platesRemainder(PlanePoint p, PlanePoint s, double d) {
  return platesPotential(p, s, d) + halfLogSquare(dot(p - s, p - s)) -
         halfLogSquare(dot(p - groundImage(s), p - groundImage(s))) -
         halfLogSquare(dot(p - coverImage(s, d), p - coverImage(s, d)));
}

PlanePoint platesRemainderGradient(PlanePoint p, PlanePoint s, double d) {
  return platesGradient(p, s, d) + inverseDistance(p, s) - inverseDistance(p, groundImage(s)) -
         inverseDistance(p, coverImage(s, d));
}

// The squared distance, in panel lengths, from the point to the nearest
// of the panel and its images in the ground and in the cover.
double nearestImageAway(const Panel& source, PlanePoint at, double coverY) {
  const double direct = squaredLengthsAway(at, source.middle, source.length);
  const double ground = squaredLengthsAway(at, groundImage(source.middle), source.length);
  const double cover = squaredLengthsAway(at, coverImage(source.middle, coverY), source.length);
  return std::fmin(direct, std::fmin(ground, cover));
}

}  // namespace

double panelPotential(const Enclosure& enclosure, const Panel& source, PlanePoint at) {
  const PlanePoint a = source.start;
  const PlanePoint b = source.end;
  const double length = source.length;
  if (!enclosure.coverY) {
    // The image is never nearer than the panel: far from the panel, one
    // rule takes both.
    const double away = squaredLengthsAway(at, source.middle, length);
    if (away >= nearLengths * nearLengths) {
      return integrate<double>(ruleFor(away), a, b, length,
                               [at](PlanePoint s) {
                                 const PlanePoint d = at - s;
                                 const PlanePoint g = at - groundImage(s);
                                 return std::log(dot(g, g) / dot(d, d));
                               }) /
             (4.0 * pi);
    }
    return (logTerm(at, groundImage(a), groundImage(b), length) - logIntegral(at, a, b)) /
           (2.0 * pi);
  }
  const double d = *enclosure.coverY;
  if (const double away = nearestImageAway(source, at, d); away >= nearLengths * nearLengths) {
    return integrate<double>(ruleFor(away), a, b, length,
                             [at, d](PlanePoint s) { return platesPotential(at, s, d); }) /
           (2.0 * pi);
  }
  const double images = logTerm(at, groundImage(a), groundImage(b), length) +
                        logTerm(at, coverImage(a, d), coverImage(b, d), length) -
                        logTerm(at, a, b, length);
  const double remainder = integrate<double>(
      gauss4, a, b, length, [at, d](PlanePoint s) { return platesRemainder(at, s, d); });
  return (images + remainder) / (2.0 * pi);
}

PlanePoint panelField(const Enclosure& enclosure, const Panel& source, PlanePoint at) {
  const PlanePoint a = source.start;
  const PlanePoint b = source.end;
  const double length = source.length;
  if (!enclosure.coverY) {
    const double away = squaredLengthsAway(at, source.middle, length);
    if (away >= nearLengths * nearLengths) {
      return (1.0 / (2.0 * pi)) *
             integrate<PlanePoint>(ruleFor(away), a, b, length, [at](PlanePoint s) {
               return inverseDistance(at, s) - inverseDistance(at, groundImage(s));
             });
    }
    return (1.0 / (2.0 * pi)) * (logIntegralGradient(at, a, b) -
                                 logGradientTerm(at, groundImage(a), groundImage(b), length));
  }
  const double d = *enclosure.coverY;
  if (const double away = nearestImageAway(source, at, d); away >= nearLengths * nearLengths) {
    return (-1.0 / (2.0 * pi)) *
           integrate<PlanePoint>(ruleFor(away), a, b, length,
                                 [at, d](PlanePoint s) { return platesGradient(at, s, d); });
  }
  const PlanePoint images = logGradientTerm(at, a, b, length) -
                            logGradientTerm(at, groundImage(a), groundImage(b), length) -
                            logGradientTerm(at, coverImage(a, d), coverImage(b, d), length);
  const PlanePoint remainder = integrate<PlanePoint>(
      gauss4, a, b, length, [at, d](PlanePoint s) { return platesRemainderGradient(at, s, d); });
  return (1.0 / (2.0 * pi)) * (images - remainder);
}

}  // namespace veltramond::solver
