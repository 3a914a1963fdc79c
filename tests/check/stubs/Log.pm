# Stand-in for OpenKore's Log: the plugin's warnings and errors go to standard output, one a line,
# so the caller can compare them.
package Log;
use strict;
use Exporter 'import';
our @EXPORT_OK = qw(message warning error debug);
sub message { }
sub warning { my $m = $_[0]; $m =~ s/\n\z//; print "\x03warning\t$m\n" }
sub error   { my $m = $_[0]; $m =~ s/\n\z//; print "\x03error\t$m\n" }
sub debug   { }
1;
