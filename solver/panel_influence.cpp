#include "solver/panel_influence.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace veltramond::solver {
namespace {

constexpr double pi = std::numbers::pi;
constexpr double inverseTwoPi = 0.5 * std::numbers::inv_pi;

// A panel seen from closer than this many of its lengths is integrated in
// closed form; farther ones by Gauss-Legendre rules of fewer points the
// farther they are (the relative error of a rule of n points falls as the
// ratio to the power 2n).
constexpr double nearLengths = 2.0;

struct GaussRule {
  int points;
  int first;                    // the index of its first node among a source panel's nodes
  std::array<double, 4> nodes;  // on [-1, 1]
  std::array<double, 4> weights;
};

constexpr GaussRule gauss1{1, 0, {0.0}, {2.0}};
constexpr GaussRule gauss2{2, 1, {-0.5773502691896258, 0.5773502691896258}, {1.0, 1.0}};
constexpr GaussRule gauss4{
    4,
    3,
    {-0.8611363115940526, -0.3399810435848563, 0.3399810435848563, 0.8611363115940526},
    {0.3478548451374538, 0.6521451548625461, 0.6521451548625461, 0.3478548451374538}};

// How far a point lies from a panel's middle, against the panel's length
// (both squared; compared without dividing).
struct Separation {
  double squared;
  double lengthSquared;

  bool near() const { return squared < nearLengths * nearLengths * lengthSquared; }
};

Separation separation(PlanePoint at, PlanePoint middle, double length) {
  const PlanePoint d = at - middle;
  return {dot(d, d), length * length};
}

// The rule for a panel seen from that far.
const GaussRule& ruleFor(const Separation& s) {
  if (s.squared >= 30.0 * 30.0 * s.lengthSquared) return gauss1;
  if (s.squared >= 8.0 * 8.0 * s.lengthSquared) return gauss2;
  return gauss4;
}

// The rule's k-th node on the segment from a to b.
PlanePoint ruleNode(const GaussRule& rule, int k, PlanePoint a, PlanePoint b) {
  const double t = 0.5 * (1.0 + rule.nodes[k]);
  return a + t * (b - a);
}

// Sums f(s) ds over the segment from a to b by the rule.
template <typename Value, typename F>
Value integrate(const GaussRule& rule, PlanePoint a, PlanePoint b, double length, F f) {
  Value sum{};
  for (int k = 0; k < rule.points; ++k) {
    sum = sum + (0.5 * length * rule.weights[k]) * f(ruleNode(rule, k, a, b));
  }
  return sum;
}

// The same over a source panel, at its stored nodes: f(s, phase of s).
template <typename Value, typename F>
Value integrate(const GaussRule& rule, const SourcePanel& source, F f) {
  Value sum{};
  for (int k = 0; k < rule.points; ++k) {
    const auto node = static_cast<std::size_t>(rule.first + k);
    sum = sum + (0.5 * source.panel.length * rule.weights[k]) *
                    f(source.nodes[node], source.phases[node]);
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
//
// The distance from the line is measured from the segment's middle, formed
// as a panel forms its collocation point: a panel's own middle then lies on
// it exactly. Measured from an end, a sloped panel's middle would stand off
// its line by the rounding of its coordinates (1e-16 of a substrate
// height), which on the short panels of a fine mesh exceeds any tolerance
// relative to their length; the angle would jump to +-pi there, a
// self-term off by the whole jump of the normal field.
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
  s.across = dot(p - 0.5 * (a + b), s.normal);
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

// exp(k(x - xs)) is formed as exp(kx) exp(-k xs) while both |kx| stay
// below this (the product then far from overflow); directly beyond.
constexpr double phaseProductsBelow = 300.0;

double coverWaveNumber(double d) {
  return pi / (2.0 * d);
}

CoverPhase coverPhase(PlanePoint q, double d) {
  const double k = coverWaveNumber(d);
  CoverPhase out;
  out.kx = k * q.x;
  out.sinKy = std::sin(k * q.y);
  out.cosKy = std::cos(k * q.y);
  if (std::abs(out.kx) < phaseProductsBelow) {
    out.expKx = std::exp(out.kx);
    out.expMinusKx = std::exp(-out.kx);
  }
  return out;
}

struct PlateTerms {
  double a;
  double b;
  double sinh2Alpha;     // sinh(2 alpha), alpha = pi (x - xs)/2D
  double sin2BetaPlus;   // sin(2 beta+), beta+ = pi (y + ys)/2D
  double sin2BetaMinus;  // sin(2 beta-), beta- = pi (y - ys)/2D
};

PlateTerms plateTerms(const FieldPoint& p, PlanePoint s, const CoverPhase& atS, double d) {
  const CoverPhase& atP = p.phase;
  double e = 0.0;
  double inverseE = 0.0;
  if (std::abs(atP.kx) < phaseProductsBelow && std::abs(atS.kx) < phaseProductsBelow) {
    e = atP.expKx * atS.expMinusKx;
    inverseE = atP.expMinusKx * atS.expKx;
  } else {
    e = std::exp(coverWaveNumber(d) * (p.at.x - s.x));
    inverseE = 1.0 / e;
  }
  const double sinhAlpha = 0.5 * (e - inverseE);
  const double coshAlpha = 0.5 * (e + inverseE);
  const double sinP = atP.sinKy;
  const double cosP = atP.cosKy;
  const double sinS = atS.sinKy;
  const double cosS = atS.cosKy;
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

// ln(1 + r), r >= 0 up to rounding, at a fraction of std::log1p's time.
// Below this r (a source more than about 1.5 plate spacings sideways, where
// most sources of a covered line lie) by its series to r^10, whose
// remainder (under r^11/11) is below 1e-21 of the sum; above it as the
// logarithm of 1 + r, whose rounding then costs at most 1e-14 of the value.
constexpr double seriesBelow = 1e-2;

double logOnePlus(double r) {
  if (std::abs(r) >= seriesBelow) return std::log(1.0 + r);
  constexpr std::array<double, 10> inverses{1.0,       1.0 / 2.0, 1.0 / 3.0, 1.0 / 4.0, 1.0 / 5.0,
                                            1.0 / 6.0, 1.0 / 7.0, 1.0 / 8.0, 1.0 / 9.0, 1.0 / 10.0};
  double sum = 0.0;
  for (auto n = inverses.rbegin(); n != inverses.rend(); ++n) sum = *n - r * sum;
  return r * sum;
}

// (1/2) ln(A/B) and its gradient with respect to p.
double platesPotential(const FieldPoint& p, PlanePoint s, const CoverPhase& atS, double d) {
  if (std::abs(p.at.x - s.x) > platesNegligibleBeyond * d) return 0.0;
  const PlateTerms t = plateTerms(p, s, atS, d);
  return 0.5 * logOnePlus((t.a - t.b) / t.b);
}

PlanePoint platesGradient(const FieldPoint& p, PlanePoint s, const CoverPhase& atS, double d) {
  if (std::abs(p.at.x - s.x) > platesNegligibleBeyond * d) return {};
  const PlateTerms t = plateTerms(p, s, atS, d);
  const double k = pi / (4.0 * d);
  return {k * t.sinh2Alpha * (t.b - t.a) / (t.a * t.b),
          k * (t.sin2BetaPlus / t.a - t.sin2BetaMinus / t.b)};
}

// The separation from the point of the nearest of the panel and its
// images in the ground and in the cover.
Separation nearestImage(const Panel& source, PlanePoint at, double coverY) {
  const auto squaredTo = [at](PlanePoint middle) { return dot(at - middle, at - middle); };
  const double nearest =
      std::min(squaredTo(source.middle), std::min(squaredTo(groundImage(source.middle)),
                                                  squaredTo(coverImage(source.middle, coverY))));
  return {nearest, source.length * source.length};
}

// The two integrands over a panel: ln|p - s| for the potential and its
// gradient with respect to p for the field, each with its closed form over a
// segment, its value at a point, the difference of the values at a ground
// image g and at s (for the potential with one logarithm), and the plates'
// potential and its gradient.
struct LogDistance {
  using Value = double;
  static double closed(PlanePoint p, PlanePoint a, PlanePoint b) { return logIntegral(p, a, b); }
  static double at(PlanePoint p, PlanePoint s) { return halfLogSquare(dot(p - s, p - s)); }
  static double imageLessSource(PlanePoint p, PlanePoint s, PlanePoint g) {
    return 0.5 * std::log(dot(p - g, p - g) / dot(p - s, p - s));
  }
  static double plates(const FieldPoint& p, PlanePoint s, const CoverPhase& atS, double d) {
    return platesPotential(p, s, atS, d);
  }
};

struct LogDistanceGradient {
  using Value = PlanePoint;
  static PlanePoint closed(PlanePoint p, PlanePoint a, PlanePoint b) {
    return logIntegralGradient(p, a, b);
  }
  static PlanePoint at(PlanePoint p, PlanePoint s) { return inverseDistance(p, s); }
  static PlanePoint imageLessSource(PlanePoint p, PlanePoint s, PlanePoint g) {
    return inverseDistance(p, g) - inverseDistance(p, s);
  }
  static PlanePoint plates(const FieldPoint& p, PlanePoint s, const CoverPhase& atS, double d) {
    return platesGradient(p, s, atS, d);
  }
};

// 2 pi times the potential of the panel's unit charge density at the point
// (Integrand LogDistance), or minus 2 pi times its field
// (LogDistanceGradient): the same walk for both. Far from the panel and its
// images, one Gauss rule over the whole Green's function; nearer, the
// singular line charges (the panel, its images in the ground and in the
// cover) each in closed form when near, and under a cover the plates'
// smooth remainder by a fixed rule.
template <typename Integrand>
typename Integrand::Value enclosureIntegral(const Enclosure& enclosure, const SourcePanel& prepared,
                                            const FieldPoint& point) {
  using Value = typename Integrand::Value;
  const Panel& source = prepared.panel;
  const PlanePoint at = point.at;
  const PlanePoint a = source.start;
  const PlanePoint b = source.end;
  const double length = source.length;
  const auto ruleOver = [&](const GaussRule& rule, PlanePoint from, PlanePoint to, auto f) {
    return integrate<Value>(rule, from, to, length, f);
  };
  // One line charge, in closed form near it and by a rule farther.
  const auto term = [&](PlanePoint from, PlanePoint to) {
    const Separation away = separation(at, 0.5 * (from + to), length);
    if (away.near()) return Integrand::closed(at, from, to);
    return ruleOver(ruleFor(away), from, to, [at](PlanePoint s) { return Integrand::at(at, s); });
  };
  if (!enclosure.coverY) {
    // The image is never nearer than the panel: far from the panel, one
    // rule takes both.
    const Separation away = separation(at, source.middle, length);
    if (!away.near()) {
      return integrate<Value>(ruleFor(away), prepared, [at](PlanePoint s, const CoverPhase&) {
        return Integrand::imageLessSource(at, s, groundImage(s));
      });
    }
    return term(groundImage(a), groundImage(b)) - Integrand::closed(at, a, b);
  }
  const double d = *enclosure.coverY;
  if (const Separation away = nearestImage(source, at, d); !away.near()) {
    return integrate<Value>(ruleFor(away), prepared,
                            [&point, d](PlanePoint s, const CoverPhase& atS) {
                              return Integrand::plates(point, s, atS, d);
                            });
  }
  const Value images =
      term(groundImage(a), groundImage(b)) + term(coverImage(a, d), coverImage(b, d)) - term(a, b);
  // The plates' potential less its three nearest line charges: smooth on
  // the scale of the plate spacing.
  const Value remainder =
      integrate<Value>(gauss4, prepared, [&point, at, d](PlanePoint s, const CoverPhase& atS) {
        return Integrand::plates(point, s, atS, d) + Integrand::at(at, s) -
               Integrand::at(at, groundImage(s)) - Integrand::at(at, coverImage(s, d));
      });
  return images + remainder;
}

}  // namespace

FieldPoint fieldPoint(const Enclosure& enclosure, PlanePoint at) {
  FieldPoint out{at, {}};
  if (enclosure.coverY) out.phase = coverPhase(at, *enclosure.coverY);
  return out;
}

SourcePanel sourcePanel(const Enclosure& enclosure, const Panel& panel) {
  SourcePanel out;
  out.panel = panel;
  for (const GaussRule* rule : {&gauss1, &gauss2, &gauss4}) {
    for (int k = 0; k < rule->points; ++k) {
      const auto node = static_cast<std::size_t>(rule->first + k);
      out.nodes[node] = ruleNode(*rule, k, panel.start, panel.end);
      if (enclosure.coverY) out.phases[node] = coverPhase(out.nodes[node], *enclosure.coverY);
    }
  }
  return out;
}

double panelPotential(const Enclosure& enclosure, const SourcePanel& source, const FieldPoint& at) {
  return inverseTwoPi * enclosureIntegral<LogDistance>(enclosure, source, at);
}

PlanePoint panelField(const Enclosure& enclosure, const SourcePanel& source, const FieldPoint& at) {
  return -inverseTwoPi * enclosureIntegral<LogDistanceGradient>(enclosure, source, at);
}

}  // namespace veltramond::solver
