#include "solver/moment_system.h"

#include <utility>

#include "solver/panel_influence.h"

namespace veltramond::solver {

std::shared_ptr<const MeshInfluence> meshInfluence(SurfaceMesh mesh, bool halfMesh) {
  auto out = std::make_shared<MeshInfluence>();
  out->mesh = std::move(mesh);
  const SurfaceMesh& m = out->mesh;
  const int n = static_cast<int>(m.panels.size());
  for (int i = 0; i < n; ++i) {
    if (m.roles[i].kind == SurfaceKind::thinConductor) out->thinPanels.push_back(i);
  }
  const auto thin = static_cast<Eigen::Index>(out->thinPanels.size());
  out->direct.resize(n, n);
  out->thinDirect.resize(thin, n);
  if (halfMesh) {
    out->mirrored.resize(n, n);
    out->thinMirrored.resize(thin, n);
  }
  const auto row = [&m](const Panel& source, int i) {
    const Panel& target = m.panels[i];
    if (m.roles[i].kind == SurfaceKind::interface) {
      return dot(target.normal, panelField(m.enclosure, source, target.middle));
    }
    return panelPotential(m.enclosure, source, target.middle);
  };
  const auto normalField = [&m](const Panel& source, int i) {
    const Panel& target = m.panels[i];
    return dot(target.normal, panelField(m.enclosure, source, target.middle));
  };
  for (int j = 0; j < n; ++j) {
    const Panel& source = m.panels[j];
    const Panel image = mirroredPanel(source);
    for (int i = 0; i < n; ++i) {
      out->direct(i, j) = row(source, i);
      if (halfMesh) out->mirrored(i, j) = row(image, i);
    }
    for (Eigen::Index r = 0; r < thin; ++r) {
      out->thinDirect(r, j) = normalField(source, out->thinPanels[r]);
      if (halfMesh) out->thinMirrored(r, j) = normalField(image, out->thinPanels[r]);
    }
  }
  return out;
}

MomentSystem::MomentSystem(std::shared_ptr<const MeshInfluence> influence, Mirror mirror,
                           const std::array<Dielectric, mediumCount>& media)
    : influence_(std::move(influence)), mirror_(mirror), media_(media) {
  const SurfaceMesh& m = influence_->mesh;
  const int n = static_cast<int>(m.panels.size());
  Eigen::MatrixXd system = influence_->direct;
  if (mirror != Mirror::none) system += mirrorSign() * influence_->mirrored;
  airLu_.compute(system.topLeftCorner(m.conductorPanels, m.conductorPanels));
  for (int i = m.conductorPanels; i < n; ++i) {
    const double front = er(m.roles[i].front);
    const double back = er(m.roles[i].back);
    system.row(i) *= front - back;
    system(i, i) += 0.5 * (front + back);
  }
  dielectricLu_.compute(system);
}

Eigen::VectorXd MomentSystem::applyKernel(const Eigen::VectorXd& charge) const {
  Eigen::VectorXd out = influence_->direct * charge;
  if (mirror_ != Mirror::none) out += mirrorSign() * (influence_->mirrored * charge);
  return out;
}

Eigen::VectorXd MomentSystem::applyThinField(const Eigen::VectorXd& charge) const {
  Eigen::VectorXd out = influence_->thinDirect * charge;
  if (mirror_ != Mirror::none) out += mirrorSign() * (influence_->thinMirrored * charge);
  return out;
}

SolvedExcitation MomentSystem::solve(const std::vector<double>& stripVolts,
                                     int measuredStrip) const {
  const SurfaceMesh& mesh = influence_->mesh;
  const std::vector<int>& thinPanels = influence_->thinPanels;
  const int n = static_cast<int>(mesh.panels.size());
  const int conductors = mesh.conductorPanels;
  Eigen::VectorXd volts = Eigen::VectorXd::Zero(n);
  for (int i = 0; i < conductors; ++i) volts(i) = stripVolts[mesh.roles[i].strip];

  SolvedExcitation out;
  out.airCharge = airLu_.solve(volts.head(conductors));
  const Eigen::VectorXd charge = dielectricLu_.solve(volts);
  const Eigen::VectorXd thinNormalField = applyThinField(charge);

  // The free charge on the measured strip is weights . charge.
  Eigen::VectorXd weights = Eigen::VectorXd::Zero(n);
  for (int i = 0; i < conductors; ++i) {
    const PanelRole& role = mesh.roles[i];
    if (role.strip != measuredStrip) continue;
    const double length = mesh.panels[i].length;
    out.airCapacitance += length * out.airCharge(i);
    if (role.kind == SurfaceKind::conductor) weights(i) = er(role.front) * length;
  }
  for (std::size_t r = 0; r < thinPanels.size(); ++r) {
    const int i = thinPanels[r];
    const PanelRole& role = mesh.roles[i];
    if (role.strip != measuredStrip) continue;
    const double length = mesh.panels[i].length;
    const double front = er(role.front);
    const double back = er(role.back);
    weights(i) += 0.5 * (front + back) * length;
    const auto row = static_cast<Eigen::Index>(r);
    Eigen::RowVectorXd field = influence_->thinDirect.row(row);
    if (mirror_ != Mirror::none) field += mirrorSign() * influence_->thinMirrored.row(row);
    weights += (front - back) * length * field.transpose();
  }
  out.capacitance = weights.dot(charge);

  // The slopes by the adjoint: with M(er) charge = volts and C = w(er) .
  // charge, dC/der = dw/der . charge - adjoint . (dM/der charge), where
  // M^T adjoint = w.
  const Eigen::VectorXd adjoint = dielectricLu_.transpose().solve(weights);
  const Eigen::VectorXd normalField = applyKernel(charge);
  for (int k = 0; k < mediumCount; ++k) {
    const Medium medium = static_cast<Medium>(k);
    double slope = 0.0;
    for (int i = conductors; i < n; ++i) {
      const PanelRole& role = mesh.roles[i];
      double rowSlope = 0.0;
      if (role.front == medium) rowSlope += normalField(i) + 0.5 * charge(i);
      if (role.back == medium) rowSlope += -normalField(i) + 0.5 * charge(i);
      slope -= adjoint(i) * rowSlope;
    }
    for (int i = 0; i < conductors; ++i) {
      const PanelRole& role = mesh.roles[i];
      if (role.strip != measuredStrip) continue;
      if (role.kind == SurfaceKind::conductor && role.front == medium) {
        slope += mesh.panels[i].length * charge(i);
      }
    }
    for (std::size_t r = 0; r < thinPanels.size(); ++r) {
      const int i = thinPanels[r];
      const PanelRole& role = mesh.roles[i];
      if (role.strip != measuredStrip) continue;
      const double inFront = role.front == medium ? 1.0 : 0.0;
      const double behind = role.back == medium ? 1.0 : 0.0;
      slope += mesh.panels[i].length *
               (0.5 * (inFront + behind) * charge(i) +
                (inFront - behind) * thinNormalField(static_cast<Eigen::Index>(r)));
    }
    out.permittivitySlopes[k] = slope;
  }
  return out;
}

}  // namespace veltramond::solver
