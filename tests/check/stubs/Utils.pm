package Utils;
use strict;
use Exporter 'import';
our @EXPORT_OK = qw(existsInList);
sub existsInList { my ($list, $val) = @_; return scalar grep { $_ eq $val } split /\s*,\s*/, $list }
1;
