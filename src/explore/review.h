// Review and editing of a derived figure's parameters.
#pragma once

extern int jset_from_point;

void review_mset_parameters();
void review_jset_parameters();
