#include "solver/moment_system.h"

#include <utility>

#include "solver/panel_influence.h"

namespace veltramond::solver {
namespace {

double mirrorSign(Mirror m) {
  return m == Mirror::oppositeSign ? -1.0 : 1.0;
}

}  // namespace

MomentSystem::MomentSystem(SurfaceMesh meshed, Mirror mirror,
                           const std::array<Dielectric, mediumCount>& media)
    : mesh_(std::move(meshed)), mirror_(mirror), media_(media) {
  const SurfaceMesh& mesh = mesh_;
  const int n = static_cast<int>(mesh.panels.size());
  for (int i = 0; i < n; ++i) {
    if (mesh.roles[i].kind == SurfaceKind::thinConductor) thinRows_.push_back(i);
  }
  kernel_.resize(n, n);
  thinField_.resize(static_cast<Eigen::Index>(thinRows_.size()), n);
  const double sign = mirrorSign(mirror);
  for (int j = 0; j < n; ++j) {
    const Panel& source = mesh.panels[j];
    const Panel image = mirroredPanel(source);
    const auto field = [&](PlanePoint at) {
      PlanePoint e = panelField(mesh.enclosure, source, at);
      if (mirror != Mirror::none) e = e + sign * panelField(mesh.enclosure, image, at);
      return e;
    };
    for (int i = 0; i < n; ++i) {
      const Panel& target = mesh.panels[i];
      if (mesh.roles[i].kind == SurfaceKind::interface) {
        kernel_(i, j) = dot(target.normal, field(target.middle));
        continue;
      }
      double v = panelPotential(mesh.enclosure, source, target.middle);
      if (mirror != Mirror::none) v += sign * panelPotential(mesh.enclosure, image, target.middle);
      kernel_(i, j) = v;
    }
    for (std::size_t r = 0; r < thinRows_.size(); ++r) {
      const Panel& target = mesh.panels[thinRows_[r]];
      thinField_(static_cast<Eigen::Index>(r), j) = dot(target.normal, field(target.middle));
    }
  }
  Eigen::MatrixXd system = kernel_;
  for (int i = mesh.conductorPanels; i < n; ++i) {
    const double front = er(mesh.roles[i].front);
    const double back = er(mesh.roles[i].back);
    system.row(i) *= front - back;
    system(i, i) += 0.5 * (front + back);
  }
  dielectricLu_.compute(system);
  airLu_.compute(kernel_.topLeftCorner(mesh.conductorPanels, mesh.conductorPanels));
}

SolvedExcitation MomentSystem::solve(const std::vector<double>& stripVolts,
                                     int measuredStrip) const {
  const int n = static_cast<int>(mesh_.panels.size());
  const int conductors = mesh_.conductorPanels;
  Eigen::VectorXd volts = Eigen::VectorXd::Zero(n);
  for (int i = 0; i < conductors; ++i) volts(i) = stripVolts[mesh_.roles[i].strip];

  SolvedExcitation out;
  out.airCharge = airLu_.solve(volts.head(conductors));
  const Eigen::VectorXd charge = dielectricLu_.solve(volts);
  const Eigen::VectorXd thinNormalField = thinField_ * charge;

  // The free charge on the measured strip is weights . charge.
  Eigen::VectorXd weights = Eigen::VectorXd::Zero(n);
  for (int i = 0; i < conductors; ++i) {
    const PanelRole& role = mesh_.roles[i];
    if (role.strip != measuredStrip) continue;
    const double length = mesh_.panels[i].length;
    out.airCapacitance += length * out.airCharge(i);
    if (role.kind == SurfaceKind::conductor) weights(i) = er(role.front) * length;
  }
  for (std::size_t r = 0; r < thinRows_.size(); ++r) {
    const int i = thinRows_[r];
    const PanelRole& role = mesh_.roles[i];
    if (role.strip != measuredStrip) continue;
    const double length = mesh_.panels[i].length;
    const double front = er(role.front);
    const double back = er(role.back);
    weights(i) += 0.5 * (front + back) * length;
    weights += (front - back) * length * thinField_.row(static_cast<Eigen::Index>(r)).transpose();
  }
  out.capacitance = weights.dot(charge);

  // The slopes by the adjoint: with M(er) charge = volts and C = w(er) .
  // charge, dC/der = dw/der . charge - adjoint . (dM/der charge), where
  // M^T adjoint = w.
  const Eigen::VectorXd adjoint = dielectricLu_.transpose().solve(weights);
  const Eigen::VectorXd normalField = kernel_ * charge;
  for (int m = 0; m < mediumCount; ++m) {
    const Medium medium = static_cast<Medium>(m);
    double slope = 0.0;
    for (int i = conductors; i < n; ++i) {
      const PanelRole& role = mesh_.roles[i];
      double rowSlope = 0.0;
      if (role.front == medium) rowSlope += normalField(i) + 0.5 * charge(i);
      if (role.back == medium) rowSlope += -normalField(i) + 0.5 * charge(i);
      slope -= adjoint(i) * rowSlope;
    }
    for (int i = 0; i < conductors; ++i) {
      const PanelRole& role = mesh_.roles[i];
      if (role.strip != measuredStrip) continue;
      const double length = mesh_.panels[i].length;
      if (role.kind == SurfaceKind::conductor && role.front == medium) slope += length * charge(i);
    }
    for (std::size_t r = 0; r < thinRows_.size(); ++r) {
      const int i = thinRows_[r];
      const PanelRole& role = mesh_.roles[i];
      if (role.strip != measuredStrip) continue;
      const double length = mesh_.panels[i].length;
      const double inFront = role.front == medium ? 1.0 : 0.0;
      const double behind = role.back == medium ? 1.0 : 0.0;
      slope += length * (0.5 * (inFront + behind) * charge(i) +
                         (inFront - behind) * thinNormalField(static_cast<Eigen::Index>(r)));
    }
    out.permittivitySlopes[m] = slope;
  }
  return out;
}

}  // namespace veltramond::solver
