// The single strip as the coupled-pair models use it. Every call the pair
// models make into the single strip's routines is made here, so that this
// file alone follows when those routines change shape.
#pragma once

namespace veltramond {

// Static model of an open strip without thickness.
struct SingleStripStatic {
  float effectivePermittivity = 0;
  float impedanceOhm = 0;
};

// The open zero-thickness strip of normalised width u = W/H on er.
SingleStripStatic openThinStrip(float er, float u);

// The widening du of the normalised width u of a strip of normalised
// thickness T = t/H on er by which the single strip's thickness correction
// makes it a thin strip (Hammerstad-Jensen; on air, er = 1, du1; on the
// substrate dur).
float thicknessWidening(float er, float thicknessOverHeight, float u);

// The single strip at frequencyGhz: its dispersive impedance and
// the factors of its dispersion model that the pair's dispersion shares.
struct SingleStripDispersion {
  bool dispersive = false;               // neither an air substrate nor zero frequency
  float fnGhzMm = 0;                     // frequency-height product f H, GHz mm
  float p1 = 0, p2 = 0, p3 = 0, p4 = 0;  // of the effective dielectric constant
  float r5 = 0;                          // (fn/28.843)^12
  float r8 = 0;                          // exponent of the effective dielectric constants
  float r17 = 0;                         // exponent of the power-current impedance
  float impedanceOhm = 0;                // Z0(f) of the strip with its thickness, open
  float staticPermittivity = 0;          // its effective dielectric constant ee(0)
  float dispersivePermittivity = 0;      // and ee(f)
};

// Inputs in inches and GHz; the strip is open above.
SingleStripDispersion singleStripDispersion(float er, float heightInch, float thicknessInch,
                                            float widthInch, float frequencyGhz);

// The single strip's loss pieces.

// Roughness-corrected surface resistance, ohm, at frequencyGhz.
float stripSurfaceResistance(float frequencyGhz, float conductivitySiemensPerMetre,
                             float roughnessMetre);

// Wheeler's rule as the single strip applies it: dB/inch from the sum of the
// relative impedance changes per inch over the conductor boundaries.
float wheelerConductorLoss(float er, float slopeSum, float surfaceResistanceOhm);

// The factor each conductor boundary is moved by to form those changes.
float conductorBoundaryStep();

// Dielectric loss, dB/inch, at frequencyGhz of a line of effective
// dielectric constant eff on a substrate er (not 1) of lossTangent.
float substrateLoss(float er, float eff, float lossTangent, float frequencyGhz);

}  // namespace veltramond
