#include "solver/panel_influence.h"

#include <array>
#include <cmath>
#include <numbers>

namespace veltramond::solver {
namespace {

constexpr double pi = std::numbers::pi;

// A panel seen from closer than this many of its lengths is integrated in
// closed form; farther ones by Gauss-Legendre rules of fewer points the
// farther they are.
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

const GaussRule& ruleFor(double distanceInLengths) {
  if (distanceInLengths >= 30.0) return gauss1;
  if (distanceInLengths >= 8.0) return gauss2;
  return gauss4;
}

// Sums f(s) ds over the segment from a to b by the rule.
template <typename Value, typename F>
Value integrate(const GaussRule& rule, PlanePoint a, PlanePoint b, double length, F f) {
  Value sum{};
  for (int k = 0; k < rule.points; ++k) {
    const double t = 0.5 * (1.0 + rule.nodes[k]);
    const Value v = f(a + t * (b - a));
    sum = sum + (0.5 * length * rule.weights[k]) * v;
  }
  return sum;
}

double halfLogSquare(double r2) {
  return r2 > 0.0 ? 0.5 * std::log(r2) : 0.0;
}

// The segment from a to b as seen from p: p's distance along it from a,
// its distance from the segment's line (positive on the left), and the
// angle the segment subtends at p (signed like that distance).
struct SegmentView {
  double along;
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
  s.across = dot(p - a, s.normal);
  const double beyond = s.along - s.length;
  const bool onSegment = std::abs(s.across) <= 1e-13 * s.length && s.along > 0.0 && beyond < 0.0;
  // Principal value on the segment itself: the jump is left out.
  s.angle =
      onSegment ? 0.0 : std::atan2(s.across * s.length, s.across * s.across + s.along * beyond);
  return s;
}

// The integral of ln|p - s| over the segment from a to b.
double logIntegral(PlanePoint p, PlanePoint a, PlanePoint b) {
  const double length = norm(b - a);
  const double distance = norm(p - 0.5 * (a + b)) / length;
  if (distance >= nearLengths) {
    return integrate<double>(ruleFor(distance), a, b, length,
                             [p](PlanePoint s) { return halfLogSquare(dot(p - s, p - s)); });
  }
  const SegmentView s = view(p, a, b);
  const double beyond = s.along - s.length;
  const double atA = s.along * halfLogSquare(s.along * s.along + s.across * s.across);
  const double atB = beyond * halfLogSquare(beyond * beyond + s.across * s.across);
  return atA - atB - s.length + s.across * s.angle;
}

// The gradient with respect to p of the integral of ln|p - s| over the
// segment from a to b, that is the integral of (p - s)/|p - s|^2.
PlanePoint logIntegralGradient(PlanePoint p, PlanePoint a, PlanePoint b) {
  const double length = norm(b - a);
  const double distance = norm(p - 0.5 * (a + b)) / length;
  if (distance >= nearLengths) {
    return integrate<PlanePoint>(ruleFor(distance), a, b, length, [p](PlanePoint s) {
      const PlanePoint d = p - s;
      return (1.0 / dot(d, d)) * d;
    });
  }
  const SegmentView s = view(p, a, b);
  const double beyond = s.along - s.length;
  const double logRatio = halfLogSquare(s.along * s.along + s.across * s.across) -
                          halfLogSquare(beyond * beyond + s.across * s.across);
  return logRatio * s.tangent + s.angle * s.normal;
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
  double sinh2Alpha;
  double sin2BetaPlus;
  double sin2BetaMinus;
};

PlateTerms plateTerms(PlanePoint p, PlanePoint s, double d) {
  const double k = pi / (2.0 * d);
  const double alpha = k * (p.x - s.x);
  const double sinhAlpha = std::sinh(alpha);
  const double betaPlus = k * (p.y + s.y);
  const double betaMinus = k * (p.y - s.y);
  const double sinMinus = std::sin(betaMinus);
  PlateTerms t;
  t.b = sinhAlpha * sinhAlpha + sinMinus * sinMinus;
  t.a = t.b + std::sin(2.0 * k * p.y) * std::sin(2.0 * k * s.y);
  t.sinh2Alpha = std::sinh(2.0 * alpha);
  t.sin2BetaPlus = std::sin(2.0 * betaPlus);
  t.sin2BetaMinus = std::sin(2.0 * betaMinus);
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
  const auto inverse = [p](PlanePoint q) {
    const PlanePoint r = p - q;
    return (1.0 / dot(r, r)) * r;
  };
  return platesGradient(p, s, d) + inverse(s) - inverse(groundImage(s)) - inverse(coverImage(s, d));
}

// The distance, in panel lengths, from the point to the nearest of the
// panel and its images in the ground and in the cover.
double nearestImageInLengths(const Panel& source, PlanePoint at, double coverY) {
  const double nearest =
      std::fmin(norm(at - source.middle), std::fmin(norm(at - groundImage(source.middle)),
                                                    norm(at - coverImage(source.middle, coverY))));
  return nearest / source.length;
}

}  // namespace

double panelPotential(const Enclosure& enclosure, const Panel& source, PlanePoint at) {
  const PlanePoint a = source.start;
  const PlanePoint b = source.end;
  if (!enclosure.coverY) {
    return (logIntegral(at, groundImage(a), groundImage(b)) - logIntegral(at, a, b)) / (2.0 * pi);
  }
  const double d = *enclosure.coverY;
  if (const double distance = nearestImageInLengths(source, at, d); distance >= nearLengths) {
    return integrate<double>(ruleFor(distance), a, b, source.length,
                             [at, d](PlanePoint s) { return platesPotential(at, s, d); }) /
           (2.0 * pi);
  }
  const double images = logIntegral(at, groundImage(a), groundImage(b)) +
                        logIntegral(at, coverImage(a, d), coverImage(b, d)) - logIntegral(at, a, b);
  const double remainder = integrate<double>(
      gauss4, a, b, source.length, [at, d](PlanePoint s) { return platesRemainder(at, s, d); });
  return (images + remainder) / (2.0 * pi);
}

PlanePoint panelField(const Enclosure& enclosure, const Panel& source, PlanePoint at) {
  const PlanePoint a = source.start;
  const PlanePoint b = source.end;
  if (!enclosure.coverY) {
    return (1.0 / (2.0 * pi)) * (logIntegralGradient(at, a, b) -
                                 logIntegralGradient(at, groundImage(a), groundImage(b)));
  }
  const double d = *enclosure.coverY;
  if (const double distance = nearestImageInLengths(source, at, d); distance >= nearLengths) {
    return (-1.0 / (2.0 * pi)) *
           integrate<PlanePoint>(ruleFor(distance), a, b, source.length,
                                 [at, d](PlanePoint s) { return platesGradient(at, s, d); });
  }
  const PlanePoint images = logIntegralGradient(at, a, b) -
                            logIntegralGradient(at, groundImage(a), groundImage(b)) -
                            logIntegralGradient(at, coverImage(a, d), coverImage(b, d));
  const PlanePoint remainder =
      integrate<PlanePoint>(gauss4, a, b, source.length,
                            [at, d](PlanePoint s) { return platesRemainderGradient(at, s, d); });
  return (1.0 / (2.0 * pi)) * (images - remainder);
}

}  // namespace veltramond::solver
