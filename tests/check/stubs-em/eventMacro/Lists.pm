# Stand-in for eventMacro's Lists: the names Core.pm's checks add and look up.
package eventMacro::Lists;
use strict;
sub new { bless { items => {} }, shift }
sub add { my ($self, $item) = @_; $self->{items}{ $item->get_name } = $item; 1 }
sub getByName { $_[0]{items}{ $_[1] } }
sub get { $_[0] }
sub parse_and_create_conditions { }
package eventMacro::Automacro;
sub new { my ($class, $name) = @_; bless { name => $name }, $class }
sub get_name { $_[0]{name} }
1;
