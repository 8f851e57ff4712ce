// Code of the model that includes the data layer below it: the build must take it. Beside the
// refused include, it shows the refusal comes from the rule and not from a broken setup.
#include "data/ascii.h"
#include "model/vocabulary.h"
