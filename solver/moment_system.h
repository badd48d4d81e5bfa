// The method of moments on a surface mesh: the unknowns are the total
// (free and bound) surface charge densities on the panels, in vacuum inside
// the enclosure. A strip's panel holds its strip's potential at its middle;
// an interface panel makes the normal electric displacement continuous
// there,
//   (e_front + e_back)/2 sigma + (e_front - e_back) E_n = 0,
// with E_n the principal value of the normal field of all the charges.
// The free charge on a thick strip's surface is the total charge times the
// permittivity touching it; on a strip without thickness, whose two faces
// touch different media, each face's share follows from the normal field
// there.
#pragma once

#include <Eigen/Dense>
#include <array>
#include <memory>
#include <vector>

#include "solver/section_shape.h"
#include "solver/surface_mesh.h"

namespace veltramond::solver {

// How the charges of the half mesh continue across x = 0: mirrored with
// the same sign (a magnetic wall: the even mode, or a single strip) or the
// opposite sign (an electric wall: the odd mode); none for a whole mesh.
enum class Mirror { none, sameSign, oppositeSign };

// One excitation of the strips and what it gives, per unit length, in
// units of the permittivity of free space.
struct SolvedExcitation {
  double capacitance = 0;     // free charge on the measured strip per volt, with the dielectrics
  double airCapacitance = 0;  // the same with every medium vacuum
  // d(capacitance)/d(er) of each medium: er times it is twice the electric
  // energy stored in that medium per volt squared.
  std::array<double, mediumCount> permittivitySlopes{};
  Eigen::VectorXd airCharge;  // the strips' panels' charge densities, every medium vacuum
};

// The mesh and the influence of each panel's charge on each panel's row: the
// potential at a strip's panel, the normal field at an interface's; and the
// normal field at the panels of strips without thickness. `mirrored` holds
// the influence of each panel's mirror image in x = 0 (a half mesh).
struct MeshInfluence {
  SurfaceMesh mesh;
  Eigen::MatrixXd direct;
  Eigen::MatrixXd mirrored;
  std::vector<int> thinPanels;  // the panel of each row below
  Eigen::MatrixXd thinDirect;
  Eigen::MatrixXd thinMirrored;
};

// The mirror images' influence is computed only for a half mesh.
std::shared_ptr<const MeshInfluence> meshInfluence(SurfaceMesh mesh, bool halfMesh);

class MomentSystem {
 public:
  // The influences are shared by the even and odd systems of one mesh.
  MomentSystem(std::shared_ptr<const MeshInfluence> influence, Mirror mirror,
               const std::array<Dielectric, mediumCount>& media);

  // The strips at the given potentials (indexed by strip number), the
  // charge measured on one of them.
  SolvedExcitation solve(const std::vector<double>& stripVolts, int measuredStrip) const;

  const SurfaceMesh& mesh() const { return influence_->mesh; }
  Mirror mirror() const { return mirror_; }

 private:
  double er(Medium m) const { return media_[static_cast<int>(m)].er; }
  double mirrorSign() const { return mirror_ == Mirror::oppositeSign ? -1.0 : 1.0; }
  // The rows of every panel (potential or normal field) and of the thin
  // strips' normal field, applied to the charges.
  Eigen::VectorXd applyKernel(const Eigen::VectorXd& charge) const;
  Eigen::VectorXd applyThinField(const Eigen::VectorXd& charge) const;

  std::shared_ptr<const MeshInfluence> influence_;
  Mirror mirror_;
  std::array<Dielectric, mediumCount> media_;
  Eigen::PartialPivLU<Eigen::MatrixXd> dielectricLu_;
  Eigen::PartialPivLU<Eigen::MatrixXd> airLu_;
};

}  // namespace veltramond::solver
