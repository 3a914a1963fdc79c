# Stand-in for eventMacro's run-time helpers, which reading the file and checking automacros do not call.
package eventMacro::Utilities;
use strict;
sub import {
    my (undef, @names) = @_;
    my $into = caller;
    no strict 'refs';
    *{"${into}::$_"} = sub { } for @names;
}
1;
