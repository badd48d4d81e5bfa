// The dense systems of the method of moments, A = diag(rowScale) K +
// diag(shift) with the kernel K held in double by the caller, factorised in
// single precision and their solutions refined in double: each step solves
// for the correction with the single-precision factors and forms the
// residual with K in double, so that the answer is as accurate as a
// double-precision solve's, for about half the cost of its factorisation.
//
// The factors are of the equilibrated matrix diag(r) A diag(c). Refinement
// gains a factor of about cond(diag(r) A diag(c)) 2^-24 a step; a system
// whose estimated condition would make that slow is factorised in double
// instead.
#pragma once

#include <Eigen/Dense>
#include <optional>

namespace veltramond::solver {

struct Equilibration {
  Eigen::VectorXd rows;
  Eigen::VectorXd columns;
};

class RefinedLu {
 public:
  // The kernel must outlive the factors.
  RefinedLu(Eigen::Ref<const Eigen::MatrixXd> kernel, const Eigen::VectorXd& rowScale,
            const Eigen::VectorXd& shift, const Equilibration& equilibration);
  RefinedLu(const RefinedLu&) = delete;
  RefinedLu& operator=(const RefinedLu&) = delete;

  Eigen::VectorXd solve(const Eigen::VectorXd& b) const;
  Eigen::VectorXd solveTransposed(const Eigen::VectorXd& b) const;

  // Whether the factors are single precision (the system was well enough
  // conditioned).
  bool singlePrecision() const { return !doubleLu_; }

 private:
  Eigen::VectorXd apply(const Eigen::VectorXd& x) const;
  Eigen::VectorXd applyTransposed(const Eigen::VectorXd& y) const;

  Eigen::Ref<const Eigen::MatrixXd> kernel_;
  Eigen::VectorXd rowScale_;
  Eigen::VectorXd shift_;
  Equilibration equilibration_;
  Eigen::MatrixXf singleFactors_;  // factorised in place
  std::optional<Eigen::PartialPivLU<Eigen::Ref<Eigen::MatrixXf>>> singleLu_;
  std::optional<Eigen::PartialPivLU<Eigen::MatrixXd>> doubleLu_;
};

}  // namespace veltramond::solver
