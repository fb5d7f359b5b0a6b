// The error-rating letter of a fielder's error index: "A" for the surest hands to "Z".
#pragma once

#include <QChar>

// The letter of the first band the index falls in; every index has one. The alphabet leaves
// out I, O and Q.
QChar GetErrorRatingLetter(int errorRatingIndex);
