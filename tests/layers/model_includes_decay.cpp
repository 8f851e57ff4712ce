// Code of the model that includes the decay engine, a layer above it: the build must refuse it.
#include "decay/decay_model.h"
