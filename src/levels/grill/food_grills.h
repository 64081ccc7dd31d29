#pragma once

#include "levels/grill/grill_level.h"

namespace cindrovale {

class Food1Grill : public GrillLevel {
public:
    Food1Grill();
};

class Food2Grill : public GrillLevel {
public:
    Food2Grill();
};

class Food3Grill : public GrillLevel {
public:
    Food3Grill();
};

class Food4Grill : public GrillLevel {
public:
    Food4Grill();
};

class Food5Grill : public GrillLevel {
public:
    Food5Grill();
};

class Food6Grill : public GrillLevel {
public:
    Food6Grill();
};

/// Grills whichever of these foods is selected. They arrive seasoned from their ingredient levels.
class FoodGrill7to11 : public GrillLevel {
public:
    FoodGrill7to11();
};

class Food12Grill : public GrillLevel {
public:
    Food12Grill();

private:
    /// Cuts the scrubbing of the lemon short.
    void playLetGoSound() override { DelaySound(ToolSound::StopAll); }
};

}  // namespace cindrovale
